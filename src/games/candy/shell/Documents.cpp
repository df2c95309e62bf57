/*
 * Gives the level and tuning documents their behaviour: the spellings and class names used in
 * their text, the completion checks of goals, deep copies and the lookup of points. Goals are
 * tested against a GameState, whose counters Reset prepares. Lists that own their items are copied
 * item by item through Clone, so a copied level or tuning shares no cell, goal or override with
 * its source.
 */
#include "games/candy/shell/Documents.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "games/candy/board/Piece.h"
#include "games/candy/shell/GameState.h"

namespace Tessaro::Game::Common {

// Defines the NamesOf overload of one enum. The argument has no name because only its type
// matters, and the table is static, so the returned span stays valid after the call.
#define NAMES(Enum, ...)                                       \
  std::span<const std::string_view> NamesOf(Enum) {            \
    static constexpr std::string_view NAMES[] = {__VA_ARGS__}; \
    return NAMES;                                              \
  }

// A span carries no numbers, so position is the only link between a name and its enumerator:
// "Orange" stands at 2, as CandyColor::Orange does. A new enumerator needs its name at the same
// place in its table.
NAMES(CandyColor, "Blue", "Green", "Orange", "Purple", "Red", "Yellow")
NAMES(CandyType, "BlueCandy", "GreenCandy", "OrangeCandy", "PurpleCandy", "RedCandy", "YellowCandy", "RandomCandy")
NAMES(SpecialCandyType, "BlueCandyHorizontalStriped", "GreenCandyHorizontalStriped", "OrangeCandyHorizontalStriped",
      "PurpleCandyHorizontalStriped", "RedCandyHorizontalStriped", "YellowCandyHorizontalStriped",
      "BlueCandyVerticalStriped", "GreenCandyVerticalStriped", "OrangeCandyVerticalStriped",
      "PurpleCandyVerticalStriped", "RedCandyVerticalStriped", "YellowCandyVerticalStriped", "BlueCandyWrapped",
      "GreenCandyWrapped", "OrangeCandyWrapped", "PurpleCandyWrapped", "RedCandyWrapped", "YellowCandyWrapped",
      "ColorBomb")
NAMES(SpecialBlockType, "Marshmallow", "Chocolate", "Unbreakable")
NAMES(CollectableType, "Cherry", "Watermelon")
NAMES(ElementType, "None", "Honey", "Ice", "Syrup1", "Syrup2")
NAMES(LimitType, "Moves", "Time")
NAMES(AwardedSpecialCandyType, "Striped", "Wrapped")
NAMES(BoosterType, "Lollipop", "Bomb", "Switch", "ColorBomb")
NAMES(DailyBonusType, "Coins1", "Coins2", "Coins3", "Coins4", "Coins5", "Coins6", "Lives", "Lollipop", "Bomb", "Switch",
      "ColorBomb")
NAMES(TileScoreType, "NormalCandy", "SpecialCandy", "SpecialBlock", "Collectable")

#undef NAMES

std::span<const Json::Kind<LevelTile>> LevelTile::Kinds() {
  // Ties each class to the name that documents use for it. A new kind of cell needs an entry here
  // besides its struct, and renaming a struct must leave the string alone, or existing levels
  // would no longer match.
  static const Json::Kind<LevelTile> KINDS[] = {
      Json::KindOf<LevelTile, CandyTile>("Tessaro.Game.Common.CandyTile"),
      Json::KindOf<LevelTile, SpecialCandyTile>("Tessaro.Game.Common.SpecialCandyTile"),
      Json::KindOf<LevelTile, SpecialBlockTile>("Tessaro.Game.Common.SpecialBlockTile"),
      Json::KindOf<LevelTile, CollectableTile>("Tessaro.Game.Common.CollectableTile"),
      Json::KindOf<LevelTile, HoleTile>("Tessaro.Game.Common.HoleTile")};
  return KINDS;
}

std::span<const Json::Kind<Goal>> Goal::Kinds() {
  static const Json::Kind<Goal> KINDS[] = {
      Json::KindOf<Goal, ReachScoreGoal>("Tessaro.Game.Common.ReachScoreGoal"),
      Json::KindOf<Goal, CollectCandyGoal>("Tessaro.Game.Common.CollectCandyGoal"),
      Json::KindOf<Goal, CollectElementGoal>("Tessaro.Game.Common.CollectElementGoal"),
      Json::KindOf<Goal, CollectSpecialBlockGoal>("Tessaro.Game.Common.CollectSpecialBlockGoal"),
      Json::KindOf<Goal, CollectCollectableGoal>("Tessaro.Game.Common.CollectCollectableGoal"),
      Json::KindOf<Goal, DestroyAllChocolateGoal>("Tessaro.Game.Common.DestroyAllChocolateGoal")};
  return KINDS;
}

std::span<const Json::Kind<ScoreOverride>> ScoreOverride::Kinds() {
  static const Json::Kind<ScoreOverride> KINDS[] = {
      Json::KindOf<ScoreOverride, TileScore>("Tessaro.Game.Common.TileScore"),
      Json::KindOf<ScoreOverride, ElementScore>("Tessaro.Game.Common.ElementScore")};
  return KINDS;
}

namespace {

// A key that was never counted reads as 0. Unlike operator[], find works on a const map and adds
// no entry.
int Count(const auto& counts, auto key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

// Keeps the length, the order and any null items, so an index means the same in the copy. Clone is
// virtual, so each item keeps its own class.
template <class T>
std::vector<std::unique_ptr<T>> CloneAll(const std::vector<std::unique_ptr<T>>& list) {
  std::vector<std::unique_ptr<T>> copy;
  copy.reserve(list.size());
  for (const auto& item : list) copy.push_back(item ? item->Clone() : nullptr);
  return copy;
}

}  // namespace

// Reaching the figure exactly is enough, here and in the collecting goals below.
bool ReachScoreGoal::IsComplete(const GameState& state) const { return state.score >= score; }
bool CollectCandyGoal::IsComplete(const GameState& state) const {
  return Count(state.collectedCandies, candyType) >= amount;
}
bool CollectElementGoal::IsComplete(const GameState& state) const {
  return Count(state.collectedElements, elementType) >= amount;
}
bool CollectSpecialBlockGoal::IsComplete(const GameState& state) const {
  return Count(state.collectedSpecialBlocks, specialBlockType) >= amount;
}
bool CollectCollectableGoal::IsComplete(const GameState& state) const {
  return Count(state.collectedCollectables, collectableType) >= amount;
}
bool DestroyAllChocolateGoal::IsComplete(const GameState&) const { return completed; }

std::string ReachScoreGoal::ToString() const { return fmt::format("Reach {} points", score); }
// An amount of 20 and the colour Blue read "Collect 20 Blue": the name comes from the enum's
// table.
std::string CollectCandyGoal::ToString() const { return fmt::format("Collect {} {}", amount, Json::NameOf(candyType)); }
std::string CollectElementGoal::ToString() const {
  return fmt::format("Collect {} {}", amount, Json::NameOf(elementType));
}
std::string CollectSpecialBlockGoal::ToString() const {
  return fmt::format("Collect {} {}", amount, Json::NameOf(specialBlockType));
}
std::string CollectCollectableGoal::ToString() const {
  return fmt::format("Collect {} {}", amount, Json::NameOf(collectableType));
}
std::string DestroyAllChocolateGoal::ToString() const { return "Destroy all chocolate"; }
std::string TileScore::ToString() const { return fmt::format("{}: {}", Json::NameOf(type), score); }
std::string ElementScore::ToString() const { return fmt::format("{}: {}", Json::NameOf(type), score); }

// The unique_ptr lists rule out a defaulted copy, so this goes through the assignment and the
// members are listed for copying in one place only.
Level::Level(const Level& other) { *this = other; }

// Copies member by member. A field added to Level must be added here too, or a copy will silently
// keep the value it had before.
Level& Level::operator=(const Level& other) {
  if (this == &other) return *this;
  id = other.id, width = other.width, height = other.height;
  tiles = CloneAll(other.tiles);
  limitType = other.limitType, limit = other.limit;
  goals = CloneAll(other.goals);
  availableColors = other.availableColors;
  score1 = other.score1, score2 = other.score2, score3 = other.score3;
  awardSpecialCandies = other.awardSpecialCandies, awardedSpecialCandyType = other.awardedSpecialCandyType;
  collectableChance = other.collectableChance;
  availableBoosters = other.availableBoosters;
  return *this;
}

const LevelTile* Level::Cell(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
  // Rows lie one after another: in a level 9 wide, column 2 of row 3 is at 2 + 3 * 9 = 29.
  const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width);
  // The list's length is not tied to width and height, so a short list is possible; a cell beyond
  // its end reads as null, like an empty item.
  return index < tiles.size() ? tiles[index].get() : nullptr;
}

// Sets the tables that are too long for a default in the struct; a document that leaves them out
// keeps these.
GameConfiguration::GameConfiguration()
    : ingameBoosterAmount{{BoosterType::Lollipop, 1},
                          {BoosterType::Bomb, 1},
                          {BoosterType::Switch, 1},
                          {BoosterType::ColorBomb, 1}},
      ingameBoosterCost{{BoosterType::Lollipop, 100},
                        {BoosterType::Bomb, 100},
                        {BoosterType::Switch, 100},
                        {BoosterType::ColorBomb, 100}},
      dailyBonus{{DailyBonusType::Coins1, 10}, {DailyBonusType::Coins2, 20}, {DailyBonusType::Coins3, 30},
                 {DailyBonusType::Coins3, 40}, {DailyBonusType::Coins4, 50}, {DailyBonusType::Coins5, 100},
                 {DailyBonusType::Coins6, 300}},
      spinWheelItems(dailyBonus) {
  // The wheel starts with the seven daily prizes, and this one makes eight.
  spinWheelItems.push_back({DailyBonusType::Coins6, 500});
}

GameConfiguration::GameConfiguration(const GameConfiguration& other) { *this = other; }

// As with Level, a field added to the struct must be added here to survive a copy.
GameConfiguration& GameConfiguration::operator=(const GameConfiguration& other) {
  if (this == &other) return *this;
  maxLives = other.maxLives, timeToNextLife = other.timeToNextLife, livesRefillCost = other.livesRefillCost;
  initialCoins = other.initialCoins, numExtraMoves = other.numExtraMoves, extraMovesCost = other.extraMovesCost;
  numExtraTime = other.numExtraTime, extraTimeCost = other.extraTimeCost, defaultTileScore = other.defaultTileScore;
  scoreOverrides = CloneAll(other.scoreOverrides);
  ingameBoosterAmount = other.ingameBoosterAmount, ingameBoosterCost = other.ingameBoosterCost;
  defaultCanvasScalingMatch = other.defaultCanvasScalingMatch, smartphonePopupScale = other.smartphonePopupScale;
  resolutionOverrides = other.resolutionOverrides, dailyBonus = other.dailyBonus;
  spinWheelCost = other.spinWheelCost, spinWheelCostIncrement = other.spinWheelCostIncrement;
  spinWheelItems = other.spinWheelItems;
  return *this;
}

// The first override of the type wins; null items and element scores fail the cast and are passed
// over. With a default of 10 and a single TileScore of 50 for SpecialCandy, a special candy gives
// 50 and a collectable 10.
int GameConfiguration::GetTileScore(TileScoreType type) const {
  for (const auto& item : scoreOverrides) {
    const auto* score = dynamic_cast<const TileScore*>(item.get());
    if (score && score->type == type) return score->score;
  }
  return defaultTileScore;
}

// The order decides for a piece that answers yes to more than one question: the special candy is
// asked about before the plain one, so it would get the special score.
int GameConfiguration::GetTileScore(const Piece& tile) const {
  if (tile.IsSpecialCandy()) return GetTileScore(TileScoreType::SpecialCandy);
  if (tile.IsBlock()) return GetTileScore(TileScoreType::SpecialBlock);
  if (tile.IsCollectable()) return GetTileScore(TileScoreType::Collectable);
  if (tile.IsCandy()) return GetTileScore(TileScoreType::NormalCandy);
  return defaultTileScore;
}

int GameConfiguration::GetElementScore(ElementType type) const {
  for (const auto& item : scoreOverrides) {
    const auto* score = dynamic_cast<const ElementScore*>(item.get());
    if (score && score->type == type) return score->score;
  }
  return defaultTileScore;
}

bool FileUtils::FileExists(const std::string& path) { return Engine::Assets::Has(path); }

// Enters a zero for every kind after clearing, so code that walks the maps meets each kind before
// any is collected.
void GameState::Reset() {
  score = 0;
  collectedCandies.clear(), collectedElements.clear(), collectedSpecialBlocks.clear(), collectedCollectables.clear();
  for (const CandyColor color : ALL_COLORS) collectedCandies[color] = 0;
  // The bounds 5, 3 and 2 are the sizes of the three enums, with ElementType::None counted; an
  // enum that grows needs its bound raised.
  for (int i = 0; i < 5; ++i) collectedElements[static_cast<ElementType>(i)] = 0;
  for (int i = 0; i < 3; ++i) collectedSpecialBlocks[static_cast<SpecialBlockType>(i)] = 0;
  for (int i = 0; i < 2; ++i) collectedCollectables[static_cast<CollectableType>(i)] = 0;
  destroyedAllChocolates = false;
}

}  // namespace Tessaro::Game::Common
