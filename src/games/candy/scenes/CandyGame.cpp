/*
 * Keeps the one game manager alive across screens and builds the parts those screens share.
 * `BuildScreen` starts with `Loader`, which creates the manager on first use; its `OnWake` reads
 * the configuration, fills in missing saved values and registers the sounds. The screen then gets
 * its canvas, background, scene and music. `GoalRow` lays out a level's goals with the help of
 * `ScoreGoal`, `GoalPicture` and `GoalAmount`, and the remaining helpers make buttons, stars, coin
 * texts and the character's picture path.
 */
#include "games/candy/scenes/CandyGame.h"

#include "app/profile/ApplicationData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Stage.h"
#include "engine/storage/Store.h"
#include "engine/ui/Layout.h"
#include "games/candy/shell/AdjustCanvasToResolution.h"
#include "games/candy/shell/SmallComponents.h"
#include "games/candy/shell/Sounds.h"

namespace Tessaro::Game {
namespace {

constexpr char SOUNDS[] = "Candy/Sounds/";
// The board's sounds and the screens': two lists that share no name.
constexpr const char* BOARD_SOUNDS[] = {"CandyMatch",  "CandyFalling",    "CandyWrap",
                                        "Chocolate",   "ChocolateExpand", "Collectable",
                                        "ColorBomb",   "Error",           "LineVerticalHorizontal",
                                        "Marshmallow", "Syrup",           "BoosterAward",
                                        "ReachedGoal", "ComplimentText"};
constexpr const char* SCREEN_SOUNDS[] = {"Win",   "Lose",           "Button",       "PopupOpen", "PopupClose",
                                         "Coins", "CoinsPopButton", "BuyPopButton", "Rain"};

void LoadSounds() {
  std::vector<AudioClip> clips;
  for (const char* name : BOARD_SOUNDS) clips.emplace_back(std::string(SOUNDS) + name);
  for (const char* name : SCREEN_SOUNDS) clips.emplace_back(std::string(SOUNDS) + name);
  Core::SoundManager::Instance().AddSounds(clips);
}

}  // namespace

void CandyGameManager::OnWake() {
  // A second manager takes its whole object away and returns before it touches the configuration,
  // the store or the sounds.
  if (instance && instance != this) {
    Destroy(Object());
    return;
  }
  instance = this;
  livesSystem = Object().Get<Common::LivesSystem>().Get();
  coinsSystem = Object().Get<Common::CoinsSystem>().Get();
  // When the file does not load, `gameConfig` keeps the values it already has. The lives system is
  // configured afterwards, so it sees the loaded numbers.
  if (auto config = Common::FileUtils::LoadJsonFile<Common::GameConfiguration>("game_configuration")) {
    gameConfig = *config;
  }
  if (livesSystem && coinsSystem) livesSystem->Configure(gameConfig, *coinsSystem);
  // The game never writes "num_lives", so every run of the app starts with full lives.
  Store::Together([this] {
    if (!Store::Has("num_lives")) Vantor::Kelvaro::CurrentProfile().match3Data->currentLives = gameConfig.maxLives;
    // This key and the two below are written where they are missing, so a saved coin count and the
    // sound choices survive the next start.
    if (!Store::Has("num_coins")) Store::SetInt("num_coins", gameConfig.initialCoins);
    if (!Store::Has("sound_enabled")) Store::SetInt("sound_enabled", 1);
    if (!Store::Has("music_enabled")) Store::SetInt("music_enabled", 1);
  });
  LoadSounds();
}

void CandyGameManager::OnDestroy() {
  // A duplicate that `OnWake` destroyed also ends up here, and must not clear the pointer to the
  // manager that stays.
  if (instance == this) instance = nullptr;
}

CandyGameManager& Loader() {
  if (!CandyGameManager::instance) {
    const Node node = Stage::Persistent().Root().AddChild("CandyGameManager");
    node.Add<Common::CoinsSystem>();
    node.Add<Common::LivesSystem>();
    // Added last, because `OnWake` looks up the coins and lives systems on the same object. The
    // return below counts on `OnWake` having set `instance` by the time `Add` is done.
    node.Add<CandyGameManager>();
  }
  return *CandyGameManager::instance;
}

Screen BuildScreen(Node root, const std::string& name, Kit::Colorway colorway, bool props) {
  CandyGameManager& manager = Loader();
  const Widget<Canvas> canvas = Ui::Screen(root, name, {.sortingOrder = Kit::Order::SCREEN});
  auto& adjust = canvas.Add<UI::AdjustCanvasToResolution>();
  // Points into the manager, which lives on the persistent stage and so outlasts this screen. It
  // has to be set before `Apply` runs.
  adjust.config = &manager.gameConfig;
  adjust.Apply();
  Kit::Background(canvas, colorway, props);
  root.AddChild("SetFps").Add<Core::SetFps>();
  auto& scene = root.AddChild("Scene").Add<Core::BaseScene>();
  scene.canvas = canvas;
  auto& music = root.AddChild("BackgroundMusic").Add<Core::BackgroundMusic>();
  music.Id = "candy";
  music.audioClips = {AudioClip("Candy/Sounds/candy_theme"), AudioClip("Candy/Sounds/candy_play")};
  return {&scene, canvas};
}

void Play(const std::string& name) { Core::SoundManager::Instance().PlaySound(name); }

Core::AnimatedButton& Button(Node parent, const Kit::ButtonOptions& options, std::function<void()> onClick) {
  Widget<Image> plate = Kit::Plate(parent, options);
  // The object's name falls back on the icon when there is no text: "Candy/Menu/Close" gives
  // "CloseButton", "check" gives "checkButton", and no icon at all gives "Button".
  const std::string name = options.icon.empty() ? "Button"
                           : options.icon.find('/') != std::string::npos
                               ? options.icon.substr(options.icon.rfind('/') + 1) + "Button"
                               : options.icon + "Button";
  plate.SetName(options.text.empty() ? name : options.text);
  auto& button = plate.Add<Core::AnimatedButton>();
  button.onClick.Connect(button, [onClick = std::move(onClick)] {
    Kit::Play(Kit::Sounds::TAP);
    if (onClick) onClick();
  });
  return button;
}

std::string GoalPicture(const Common::Goal& goal) {
  using namespace Common;
  if (const auto* candy = dynamic_cast<const CollectCandyGoal*>(&goal)) {
    return "Game/" + std::string(Json::NameOf(candy->candyType)) + "Candy";
  }
  if (const auto* element = dynamic_cast<const CollectElementGoal*>(&goal)) {
    return "Game/" + std::string(Json::NameOf(element->elementType));
  }
  if (const auto* block = dynamic_cast<const CollectSpecialBlockGoal*>(&goal)) {
    return "Game/" + std::string(Json::NameOf(block->specialBlockType));
  }
  if (const auto* collectable = dynamic_cast<const CollectCollectableGoal*>(&goal)) {
    return "Game/" + std::string(Json::NameOf(collectable->collectableType));
  }
  // A goal of another kind, a score goal among them, ends here. All the paths begin with "Game/",
  // which `GoalRow` cuts off by its length.
  return "Game/Chocolate";
}

std::string GoalAmount(const Common::Goal& goal) {
  using namespace Common;
  if (const auto* g = dynamic_cast<const CollectCandyGoal*>(&goal)) return std::to_string(g->amount);
  if (const auto* g = dynamic_cast<const CollectElementGoal*>(&goal)) return std::to_string(g->amount);
  if (const auto* g = dynamic_cast<const CollectSpecialBlockGoal*>(&goal)) return std::to_string(g->amount);
  if (const auto* g = dynamic_cast<const CollectCollectableGoal*>(&goal)) return std::to_string(g->amount);
  return "Todos";
}

// Gives the first score goal, or null when the level has none. The level owns the result, so it
// has to outlive the pointer.
const Common::ReachScoreGoal* ScoreGoal(const Common::Level& level) {
  for (const auto& goal : level.goals) {
    if (const auto* score = dynamic_cast<const Common::ReachScoreGoal*>(goal.get())) return score;
  }
  return nullptr;
}

// Returns one card for each goal except score goals, in the level's order. A caller that matches
// cards to `level.goals` by index has to skip the score goals too, even when their card is shown.
std::vector<Node> GoalRow(Node parent, const Common::Level& level, float height, bool withScore) {
  std::vector<Node> cards;
  int others = 0;
  for (const auto& goal : level.goals) others += dynamic_cast<const Common::ReachScoreGoal*>(goal.get()) ? 0 : 1;
  const float scale = others >= 3 ? 0.8f : 1;
  const float spacing = height * 0.12f;
  const Common::ReachScoreGoal* score = withScore ? ScoreGoal(level) : nullptr;
  const float scoreWidth = height * (others ? 1.6f : 2.4f), goalWidth = height * scale;
  // At a height of 100, a score and three goals take 160 + 3 * 80 + 3 * 12 = 436.
  const auto rowWidth = [&](bool withScoreCard, int goals) {
    const int count = goals + (withScoreCard ? 1 : 0);
    return (withScoreCard ? scoreWidth : 0) + goalWidth * static_cast<float>(goals) +
           spacing * static_cast<float>(std::max(count - 1, 0));
  };
  // One row, or two where the place is narrower than it is tall enough for two (four goals beside a tablet's
  // board): the score above the others, or the goals halved. Either shrinks to fit its place.
  const Vec2 room = parent.Size();
  const float oneWide = rowWidth(score, others);
  const float fitOne = room.x > 0 && oneWide > room.x ? room.x / oneWide : 1;
  // Without a score the upper row takes the larger half, so five goals split into three and two.
  const int firstGoals = score ? 0 : (others + 1) / 2;
  const float twoWide = std::max(rowWidth(score, firstGoals), rowWidth(false, others - firstGoals));
  // Above the others, the score lies flat: its star beside its number.
  const float flatScore = height * 0.6f;
  const float twoTall = (score ? flatScore : goalWidth) + spacing + goalWidth;
  float fitTwo = 0;
  if (room.x > 0 && room.y > 0 && others + (score ? 1 : 0) >= 3) {
    fitTwo = std::min({1.0f, room.x / twoWide, room.y / twoTall});
  }
  // Two rows must make the cards more than 15 percent larger to be worth it. In a place of 300 by
  // 250, the 436 above fits one row at 0.69; two rows need 264 by 152 and fit at 1, which beats
  // 0.69 * 1.15 = 0.79.
  const bool twoRows = fitTwo > fitOne * 1.15f;
  const Node holder = twoRows ? Layout::Column(parent, {.spacing = spacing}).SetName("Goals")
                              : Layout::Row(parent, {.spacing = spacing}).SetName("Goals");
  Node row = twoRows ? Layout::Row(holder, {.spacing = spacing}) : holder;
  if (score && twoRows) {
    const Node card = Kit::Rounded(row, {scoreWidth, flatScore}, Kit::LILAC, flatScore * 0.3f).SetName("ScoreGoalItem");
    Ui::Picture(card, "Candy/Menu/StarOn", Vec2(height * 0.42f)).At(Anchor::LEFT, {height * 0.3f, 0});
    Kit::Text(card, std::to_string(score->score), height * 0.3f, Kit::Darker(Kit::VIOLET))
        .Place(Anchor::RIGHT, {-height * 0.1f, 0}, {height * 1.0f, height * 0.36f});
  } else if (score) {
    const Node card = Kit::Rounded(row, {scoreWidth, height}, Kit::LILAC, height * 0.2f)
                          .SetName(others ? "ScoreGoalItem" : "ScoreGoalOnlyItem");
    Ui::Picture(card, "Candy/Menu/StarOn", Vec2(height * 0.42f)).At(Anchor::TOP, {0, -height * 0.26f});
    Kit::Text(card, std::to_string(score->score), height * 0.28f, Kit::Darker(Kit::VIOLET))
        .Place(Anchor::BOTTOM, {0, height * 0.2f}, {height * 1.5f, height * 0.34f});
  }
  int placed = 0;
  for (const auto& goal : level.goals) {
    if (dynamic_cast<const Common::ReachScoreGoal*>(goal.get())) continue;
    // Counts goals in the two-row layout alone, and opens the lower row once. Under a score
    // `firstGoals` is 0, so the first goal already starts it; four goals without a score break
    // before the third.
    if (twoRows && placed++ == firstGoals) row = Layout::Row(holder, {.spacing = spacing});
    const Node card = Kit::Rounded(row, Vec2(goalWidth), Kit::PAPER, height * 0.2f * scale)
                          .SetName(GoalPicture(*goal).substr(5) + "Goal");
    Ui::Picture(card, GoalPicture(*goal), Vec2(height * 0.62f * scale))
        .SetName("Image")
        .At(Anchor::TOP, {0, -height * 0.34f * scale});
    Kit::Text(card, GoalAmount(*goal), height * 0.3f * scale, Kit::INK)
        .SetName("Amount")
        .Place(Anchor::BOTTOM, {0, height * 0.14f * scale}, {height * 0.94f * scale, height * 0.34f * scale});
    // Built hidden; whoever holds the returned card can find it by its name and show it once the
    // goal is met.
    Kit::Icon(card, "check", height * 0.4f * scale, Kit::GREEN)
        .SetName("Tick")
        .At(Anchor::BOTTOM_RIGHT, {-height * 0.12f, height * 0.12f})
        .SetActive(false);
    cards.push_back(card);
  }
  const float fit = twoRows ? fitTwo : fitOne;
  if (fit < 1) holder.SetScale({fit, fit, 1});
  return cards;
}

std::vector<Ref<Image>> Stars(Node parent, int lit, float size, float spacing) {
  std::vector<Ref<Image>> stars;
  const Node row = Layout::Row(parent, {.spacing = spacing}).SetName("Stars");
  // Draws three stars whatever `lit` is: 0 or less leaves all of them off, and more than 3 lights
  // just these three.
  for (int i = 0; i < 3; ++i) {
    const Widget<Image> star = Ui::Picture(row, i < lit ? "Candy/Menu/StarOn" : "Candy/Menu/StarOff", Vec2(size));
    star.SetName("Star" + std::to_string(i + 1));
    if (i == 1) star.SetPosition({0, size * 0.15f, 0});
    stars.push_back(star);
  }
  return stars;
}

std::string Coins(int amount) {
  // Widened before the sign is turned, because the lowest int has no positive counterpart in an
  // int.
  std::string digits = std::to_string(amount < 0 ? -static_cast<long long>(amount) : amount);
  // Works from the right, so an inserted point does not shift the places still to come: 1234567
  // becomes "1234.567", then "1.234.567". Stopping above 0 keeps "123" free of a leading point,
  // and the sign joins last so that it is not counted as a digit.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ".");
  return (amount < 0 ? "-" : "") + digits;
}

std::string CharacterPicture(bool marker) {
  const bool girl = Vantor::Kelvaro::CurrentProfile().match3Data->GetCurrentAvatar() == 0;
  return std::string("Candy/Menu/") + (girl ? "Girl" : "Boy") + (marker ? "Marker" : "");
}

}  // namespace Tessaro::Game
