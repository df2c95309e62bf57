// The candy game's documents: one per level at "Levels/<number>" and the tuning at "game_configuration". Enumerations
// are spelled by their values' names; the items of the lists of cells, goals and score overrides carry the full name
// of their class in "$type". A member left out keeps the default given here.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Tessaro::Game::Common {

namespace Json = Engine::Json;

enum class CandyColor { Blue, Green, Orange, Purple, Red, Yellow };
// The first six follow the order of CandyColor, so BlueCandy and Blue are both 0. RandomCandy, at
// 6, has no colour to match.
enum class CandyType { BlueCandy, GreenCandy, OrangeCandy, PurpleCandy, RedCandy, YellowCandy, RandomCandy };
// Three runs of six in colour order, then ColorBomb at 18. Below 18, the value % 6 is the colour
// and the value / 6 the form: PurpleCandyWrapped is 15, and 15 % 6 = 3 is Purple, while 15 / 6 = 2
// is the third run, wrapped.
enum class SpecialCandyType {
  BlueCandyHorizontalStriped,
  GreenCandyHorizontalStriped,
  OrangeCandyHorizontalStriped,
  PurpleCandyHorizontalStriped,
  RedCandyHorizontalStriped,
  YellowCandyHorizontalStriped,
  BlueCandyVerticalStriped,
  GreenCandyVerticalStriped,
  OrangeCandyVerticalStriped,
  PurpleCandyVerticalStriped,
  RedCandyVerticalStriped,
  YellowCandyVerticalStriped,
  BlueCandyWrapped,
  GreenCandyWrapped,
  OrangeCandyWrapped,
  PurpleCandyWrapped,
  RedCandyWrapped,
  YellowCandyWrapped,
  ColorBomb
};
enum class SpecialBlockType { Marshmallow, Chocolate, Unbreakable };
enum class CollectableType { Cherry, Watermelon };
// None is a value like the others: it is the default overlay of a cell, and it has a name and a
// counter of its own.
enum class ElementType { None, Honey, Ice, Syrup1, Syrup2 };
enum class LimitType { Moves, Time };
enum class AwardedSpecialCandyType { Striped, Wrapped };
// These numbers also identify the booster records in the profile, so reordering them would make
// saved stock count for another booster.
enum class BoosterType { Lollipop, Bomb, Switch, ColorBomb };
// The boosters come after the coins and lives, so Lollipop is 7 here but 0 in BoosterType; a
// direct cast between the two enums gives the wrong booster.
enum class DailyBonusType { Coins1, Coins2, Coins3, Coins4, Coins5, Coins6, Lives, Lollipop, Bomb, Switch, ColorBomb };
enum class TileScoreType { NormalCandy, SpecialCandy, SpecialBlock, Collectable };

// Each enum above has its overload here, in the enum's own namespace, where argument-dependent
// lookup can find it from a template in another namespace.
std::span<const std::string_view> NamesOf(CandyColor);
std::span<const std::string_view> NamesOf(CandyType);
std::span<const std::string_view> NamesOf(SpecialCandyType);
std::span<const std::string_view> NamesOf(SpecialBlockType);
std::span<const std::string_view> NamesOf(CollectableType);
std::span<const std::string_view> NamesOf(ElementType);
std::span<const std::string_view> NamesOf(LimitType);
std::span<const std::string_view> NamesOf(AwardedSpecialCandyType);
std::span<const std::string_view> NamesOf(BoosterType);
std::span<const std::string_view> NamesOf(DailyBonusType);
std::span<const std::string_view> NamesOf(TileScoreType);

// Must name every colour, since GameState::Reset walks this list to create the candy counters.
inline constexpr CandyColor ALL_COLORS[] = {CandyColor::Blue,   CandyColor::Green, CandyColor::Orange,
                                            CandyColor::Purple, CandyColor::Red,   CandyColor::Yellow};
inline constexpr BoosterType ALL_BOOSTERS[] = {BoosterType::Lollipop, BoosterType::Bomb, BoosterType::Switch,
                                               BoosterType::ColorBomb};

/// One cell of a level, with the overlay that lies on it.
struct LevelTile {
  // Cells are deleted through pointers to this base, which needs the destructor to be virtual.
  virtual ~LevelTile() = default;
  virtual void ListMembers(Json::Archive& archive) = 0;
  static std::span<const Json::Kind<LevelTile>> Kinds();
  // Copies the cell as its true class, for a holder that knows only the base; LevelTileOf supplies
  // it.
  virtual std::unique_ptr<LevelTile> Clone() const = 0;

  ElementType elementType = ElementType::None;
};

// Writes Clone once for the cell kinds. A struct passes itself as Self, so the cast reaches the
// whole object and a CandyTile copied through a LevelTile pointer stays a CandyTile with its type.
// Passing any other struct would make the cast undefined.
template <class Self>
struct LevelTileOf : LevelTile {
  std::unique_ptr<LevelTile> Clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

struct CandyTile : LevelTileOf<CandyTile> {
  CandyType type = CandyType::BlueCandy;
  // The overlay is a member of the base, which lists nothing itself, so each kind has to name it
  // beside its own members.
  KELVARO_KIND_RECORD(Json::ByName("elementType", elementType), Json::ByName("type", type))
};
struct SpecialCandyTile : LevelTileOf<SpecialCandyTile> {
  SpecialCandyType type = SpecialCandyType::BlueCandyHorizontalStriped;
  KELVARO_KIND_RECORD(Json::ByName("elementType", elementType), Json::ByName("type", type))
};
struct SpecialBlockTile : LevelTileOf<SpecialBlockTile> {
  SpecialBlockType type = SpecialBlockType::Marshmallow;
  KELVARO_KIND_RECORD(Json::ByName("elementType", elementType), Json::ByName("type", type))
};
struct CollectableTile : LevelTileOf<CollectableTile> {
  CollectableType type = CollectableType::Cherry;
  KELVARO_KIND_RECORD(Json::ByName("elementType", elementType), Json::ByName("type", type))
};
// A hole is still an item of the list, so the cells after it keep their index.
struct HoleTile : LevelTileOf<HoleTile> {
  KELVARO_KIND_RECORD(Json::ByName("elementType", elementType))
};

// Goals take the state by reference only, so a declaration is enough here.
class GameState;

/// What a level asks for; every goal of a level must be met to win it.
struct Goal {
  virtual ~Goal() = default;
  virtual void ListMembers(Json::Archive& archive) = 0;
  static std::span<const Json::Kind<Goal>> Kinds();
  virtual std::unique_ptr<Goal> Clone() const = 0;
  virtual bool IsComplete(const GameState& state) const = 0;
  /// For logs.
  virtual std::string ToString() const = 0;
};

// Does for goals what LevelTileOf does for cells, with the same demand on Self.
template <class Self>
struct GoalOf : Goal {
  std::unique_ptr<Goal> Clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

struct ReachScoreGoal : GoalOf<ReachScoreGoal> {
  int score = 0;
  KELVARO_KIND_RECORD(score)
  bool IsComplete(const GameState& state) const override;
  std::string ToString() const override;
};
struct CollectCandyGoal : GoalOf<CollectCandyGoal> {
  CandyColor candyType = CandyColor::Blue;
  // Left at 0, the goal is complete from the start, because a missing counter also reads as 0.
  int amount = 0;
  KELVARO_KIND_RECORD(Json::ByName("candyType", candyType), amount)
  bool IsComplete(const GameState& state) const override;
  std::string ToString() const override;
};
struct CollectElementGoal : GoalOf<CollectElementGoal> {
  ElementType elementType = ElementType::None;
  int amount = 0;
  KELVARO_KIND_RECORD(Json::ByName("elementType", elementType), amount)
  bool IsComplete(const GameState& state) const override;
  std::string ToString() const override;
};
struct CollectSpecialBlockGoal : GoalOf<CollectSpecialBlockGoal> {
  SpecialBlockType specialBlockType = SpecialBlockType::Marshmallow;
  int amount = 0;
  KELVARO_KIND_RECORD(Json::ByName("specialBlockType", specialBlockType), amount)
  bool IsComplete(const GameState& state) const override;
  std::string ToString() const override;
};
struct CollectCollectableGoal : GoalOf<CollectCollectableGoal> {
  CollectableType collectableType = CollectableType::Cherry;
  int amount = 0;
  KELVARO_KIND_RECORD(Json::ByName("collectableType", collectableType), amount)
  bool IsComplete(const GameState& state) const override;
  std::string ToString() const override;
};
struct DestroyAllChocolateGoal : GoalOf<DestroyAllChocolateGoal> {
  bool completed = false;
  KELVARO_KIND_RECORD(completed)
  bool IsComplete(const GameState& state) const override;
  std::string ToString() const override;
};

/// One level: its board, its limit, its goals and what it offers.
struct Level {
  Level() = default;
  Level(const Level& other);
  Level& operator=(const Level& other);
  // Declaring the copy operations suppresses the implicit moves, so both are asked for. A move
  // hands over the cells and goals without cloning them.
  Level(Level&&) = default;
  Level& operator=(Level&&) = default;

  int id = 0;
  int width = 0;
  int height = 0;
  // Row by row, width cells to a row. The list may be short and an item may be null, so Cell is
  // the way to read it.
  std::vector<std::unique_ptr<LevelTile>> tiles;
  LimitType limitType = LimitType::Moves;
  // Counted in moves or in time, as limitType says.
  int limit = 0;
  std::vector<std::unique_ptr<Goal>> goals;
  std::vector<CandyColor> availableColors;
  int score1 = 0;
  int score2 = 0;
  int score3 = 0;
  bool awardSpecialCandies = false;
  AwardedSpecialCandyType awardedSpecialCandyType = AwardedSpecialCandyType::Striped;
  int collectableChance = 0;
  std::map<BoosterType, bool> availableBoosters;
  // Enum members go through Json::ByName so that they are spelled by name; the other members are
  // listed bare.
  KELVARO_RECORD(id, width, height, tiles, Json::ByName("limitType", limitType), limit, goals,
                 Json::ByName("availableColors", availableColors), score1, score2, score3, awardSpecialCandies,
                 Json::ByName("awardedSpecialCandyType", awardedSpecialCandyType), collectableChance,
                 Json::ByName("availableBoosters", availableBoosters))

  /// The cell of column x and row y, or null outside.
  const LevelTile* Cell(int x, int y) const;
};

/// Points for one kind of piece or overlay.
struct ScoreOverride {
  virtual ~ScoreOverride() = default;
  virtual void ListMembers(Json::Archive& archive) = 0;
  static std::span<const Json::Kind<ScoreOverride>> Kinds();
  virtual std::unique_ptr<ScoreOverride> Clone() const = 0;
  virtual std::string ToString() const = 0;

  // Shared by both kinds of override, which differ in whether their type names a piece or an
  // overlay.
  int score = 0;
};
struct TileScore : ScoreOverride {
  TileScoreType type = TileScoreType::NormalCandy;
  KELVARO_KIND_RECORD(score, Json::ByName("type", type))
  std::unique_ptr<ScoreOverride> Clone() const override { return std::make_unique<TileScore>(*this); }
  std::string ToString() const override;
};
struct ElementScore : ScoreOverride {
  ElementType type = ElementType::None;
  KELVARO_KIND_RECORD(score, Json::ByName("type", type))
  std::unique_ptr<ScoreOverride> Clone() const override { return std::make_unique<ElementScore>(*this); }
  std::string ToString() const override;
};

/// The scaling balance for one exact screen size.
struct ResolutionOverride {
  std::string name;
  // Both sides must match. The screen's size is cut to whole numbers before the comparison, so a
  // width of 1919.6 would match 1919.
  int width = 0;
  int height = 0;
  float zoomLevel = 0;
  float canvasScalingMatch = 0;
  KELVARO_RECORD(name, width, height, zoomLevel, canvasScalingMatch)
};

/// A prize: coins (the six coin kinds only pick the picture), lives or boosters.
struct DailyBonusItem {
  DailyBonusType type = DailyBonusType::Coins1;
  int amount = 0;
  KELVARO_RECORD(Json::ByName("type", type), amount)
};
using SpinWheelItem = DailyBonusItem;

struct Piece;

/// The tuning of the whole game.
struct GameConfiguration {
  GameConfiguration();
  // No move is declared, so moving a configuration copies it: even the return from ParseJson
  // clones the score overrides.
  GameConfiguration(const GameConfiguration& other);
  GameConfiguration& operator=(const GameConfiguration& other);

  int maxLives = 0;
  int timeToNextLife = 0;
  int livesRefillCost = 0;
  int initialCoins = 0;
  int numExtraMoves = 0;
  int extraMovesCost = 0;
  int numExtraTime = 0;
  int extraTimeCost = 0;
  int defaultTileScore = 0;
  std::vector<std::unique_ptr<ScoreOverride>> scoreOverrides;
  std::map<BoosterType, int> ingameBoosterAmount;
  std::map<BoosterType, int> ingameBoosterCost;
  // Holds unless an entry of resolutionOverrides has the screen's exact size.
  float defaultCanvasScalingMatch = 0;
  float smartphonePopupScale = 0;
  std::vector<ResolutionOverride> resolutionOverrides;
  // Must stay declared before spinWheelItems: members are initialized in this order, and the
  // constructor copies this list into the wheel's.
  std::vector<DailyBonusItem> dailyBonus;
  int spinWheelCost = 0;
  int spinWheelCostIncrement = 0;
  std::vector<SpinWheelItem> spinWheelItems;
  KELVARO_RECORD(maxLives, timeToNextLife, livesRefillCost, initialCoins, numExtraMoves, extraMovesCost, numExtraTime,
                 extraTimeCost, defaultTileScore, scoreOverrides,
                 Json::ByName("ingameBoosterAmount", ingameBoosterAmount),
                 Json::ByName("ingameBoosterCost", ingameBoosterCost), defaultCanvasScalingMatch, smartphonePopupScale,
                 resolutionOverrides, dailyBonus, spinWheelCost, spinWheelCostIncrement, spinWheelItems)

  /// Points for one destroyed piece.
  int GetTileScore(const Piece& tile) const;
  // Gives defaultTileScore when no override names the type.
  int GetTileScore(TileScoreType type) const;
  /// Points for one destroyed overlay.
  int GetElementScore(ElementType type) const;
};

namespace FileUtils {

/// Reads a document over the record's defaults; the reader's complaint, in `failure`, means no record.
template <class T>
std::optional<T> ParseJson(std::string_view text, std::string* failure = nullptr) {
  // The constructor sets the defaults, and Missing::Keep leaves them in place for members that the
  // text does not mention.
  T value;
  // A failed read drops the whole value, so a caller never gets a half-filled record.
  if (!Json::ReadSlot(text, Json::SlotOf(value), Json::Missing::Keep, failure)) return std::nullopt;
  return value;
}

/// Loads the text resource at `path`: "Levels/3" or "game_configuration".
template <class T>
std::optional<T> LoadJsonFile(const std::string& path) {
  T value;
  // The caller learns only that the load failed; there is no complaint to read as in ParseJson.
  if (!Json::ReadAssetSlot(path, Json::SlotOf(value))) return std::nullopt;
  return value;
}

bool FileExists(const std::string& path);

}  // namespace FileUtils

}  // namespace Tessaro::Game::Common
