// The level map: thirty buttons along a winding path up a candy land, the child's character on the newest level,
// the lives and coins, the wheel and the advert.
#include <cmath>

#include "app/bridges/AdmobController.h"
#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Constants.h"
#include "engine/animation/Idle.h"
#include "engine/tween/Tween.h"
#include "framework/navigation/BackController.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "games/candy/scenes/CandyPopups.h"
#include "games/candy/shell/Progress.h"
#include "games/candy/shell/Transition.h"

namespace Tessaro::Game::Scenes {
namespace {

using Vantor::Kelvaro::AdmobController;
using Vantor::Kelvaro::MoneySystem;
using Vantor::Marrek::Navigation::BackController;
namespace Constants = Vantor::Kelvaro::Constants;
// Must differ from the home scene's key, since each scene removes its listener by key when it is
// destroyed.
constexpr char BACK_KEY[] = "vizeRovirLevelsBack";
// The vertical distance from one level button to the next, also used for the height of the
// scrolled content.
constexpr float STEP = 300;
constexpr float BOTTOM = 380;
// Used twice: as the top inset of the scroll area and as the height of the cloud ridge, so the
// clouds stay on the cut edge.
constexpr float PATH_TOP = 215;
/// The marker stands on its button, low enough that its head stays below the next button.
constexpr Vec2 MARKER_RISE{0, 125};
// A rise of 125 and a height of 173 make 298, just under STEP. Enlarging the marker or raising it
// further would bring its head up to the next button's place.
constexpr Vec2 MARKER_SIZE{150, 173};

// Levels count from 1. Level 1 sits at (0, 380), level 2 at about (354, 680) and level 3 at about
// (519, 980); the sway never passes 520 to either side. Buttons, dots and marker all use this, so
// they stay in line.
Vec2 ButtonPlace(int level) {
  const float y = BOTTOM + STEP * static_cast<float>(level - 1);
  return {520 * std::sin(static_cast<float>(level - 1) * 0.75f), y};
}

// Formats as minutes and seconds: 125 gives "02:05", and a negative time gives "00:00". Both
// fields stay between 0 and 59, so the text always fits the buffer.
std::string Clock2(int seconds) {
  const int left = std::max(seconds, 0);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", (left / 60) % 60, left % 60);
  return text;
}

}  // namespace

// Relies on BuildLevelMap having filled in the buttons, marker, scroll view and texts, which are
// used here without a check.
void LevelScene::OnStart() {
  BackController::Instance().RegisterBackListener(BACK_KEY, {this, &LevelScene::Back});
  CandyGameManager& manager = Loader();
  const int current = Common::Progress::NextLevel();
  // Progress can run past the last button once the final level is won: with thirty levels, 31
  // becomes 30, which is index 29.
  const int shown = std::min(current, LEVEL_COUNT);
  Node target = buttons[shown - 1];
  // The view comes to the newest level first; the child's own scrolling waits for the marker.
  scrollRect->CenterOn(target);
  scrollRect->vertical = false;
  marker.SetAnchoredPosition(target.AnchoredPosition() + MARKER_RISE);
  // Runs once the marker is in place, at once or after its walk. The bobbing starts only here, so
  // it does not compete with the tween for the marker's position, and scrolling is given back.
  const auto land = [this] {
    Idle::Add(marker, {.bob = 10, .period = 1.6f});
    scrollRect->vertical = true;
  };
  // The walk is shown only after a new level was unlocked. With level 4 just won and level 5 the
  // newest, the marker starts on 4 and moves to 5. The lower bound keeps the index from falling
  // below zero; the upper one ensures there is a way up to walk.
  if (manager.unlockedNextLevel && manager.lastSelectedLevel >= 1 && manager.lastSelectedLevel < shown) {
    const Node won = buttons[manager.lastSelectedLevel - 1];
    marker.SetAnchoredPosition(won.AnchoredPosition() + MARKER_RISE);
    // Cleared before the walk starts, so the next visit to the map does not repeat it.
    manager.unlockedNextLevel = false;
    Tween::MoveAnchored(marker, target.AnchoredPosition() + MARKER_RISE, 0.8f)
        .Delay(0.5f)
        .Ease(Engine::Ease::InOutSine)
        .OnComplete({*this, land});
  } else {
    land();
  }
  if (manager.livesSystem) {
    // The first callback serves the countdown and compares the lives with the maximum; the second
    // has no time to show and always marks the lives as full. Both hold this scene, so the id is
    // kept for OnDestroy.
    livesSubscription_ = manager.livesSystem->Subscribe(
        [this, &manager](int seconds, int lives) {
          ShowLives(lives, lives >= manager.gameConfig.maxLives);
          timeText->text = Clock2(seconds);
        },
        [this](int lives) {
          ShowLives(lives, true);
          timeText->text = "Cheio";
        });
  }
  if (manager.coinsSystem) {
    // The number passed in is ignored: the counter shows the balance held by MoneySystem, as the
    // other updates of this text do.
    coinsSubscription_ = manager.coinsSystem->Subscribe(
        [this](int) { coinsText->text = (Coins(MoneySystem::Instance().GetPlayerCoinsInt())); });
  }
  coinsText->text = (Coins(MoneySystem::Instance().GetPlayerCoinsInt()));
  // Requested on arrival, so that an advert has time to load before the button is pressed.
  LoadRewardedAd();
}

// At zero lives the heart turns dim and half transparent. A full set only greys the plus button;
// OnBuyLivesPressed does the actual refusing.
void LevelScene::ShowLives(int lives, bool full) {
  livesText->text = std::to_string(lives);
  if (lifeImage) lifeImage->color = lives > 0 ? WHITE : Color{0.4f, 0.4f, 0.45f, 0.5f};
  if (buyLivesButton) Kit::SetColor(buyLivesButton, full ? Kit::GREY : Kit::GREEN);
}

void LevelScene::OnDestroy() {
  BackController::Instance().UnregisterBackListener(BACK_KEY);
  // The manager may already be gone, and then there is nothing to unsubscribe from. A negative id
  // counts as no subscription.
  if (CandyGameManager* manager = CandyGameManager::instance) {
    if (manager->livesSystem && livesSubscription_ >= 0) manager->livesSystem->Unsubscribe(livesSubscription_);
    if (manager->coinsSystem && coinsSubscription_ >= 0) manager->coinsSystem->Unsubscribe(coinsSubscription_);
  }
}

// Shared by the back listener and the home button. An open popup takes the first press, and only a
// press with none open leaves for home.
void LevelScene::Back() {
  if (scene->HasPopup()) {
    scene->CloseCurrentPopup();
    return;
  }
  Core::Transition::LoadLevel(HOME_SCENE);
}

// The checks run in order: level not reached, no lives, no level file. Only when all pass does the
// start popup open. A missing lives system does not stop play.
void LevelScene::OnLevelButtonPressed(int number) {
  if (number > Common::Progress::NextLevel()) return;
  CandyGameManager& manager = Loader();
  if (manager.livesSystem && manager.livesSystem->Lives() < 1) {
    scene->OpenPopup<Popups::BuyLivesPopup>("Popups/BuyLivesPopup", [](Popups::BuyLivesPopup& p) { p.Fill(); });
    return;
  }
  if (!Common::FileUtils::FileExists("Levels/" + std::to_string(number))) {
    scene->OpenPopup<Popups::AlertPopup>("Popups/AlertPopup",
                                         [](Popups::AlertPopup& p) { p.SetText("This level does not exist."); });
    return;
  }
  Play("PopupOpen");
  scene->OpenPopup<Popups::StartGamePopup>("Popups/StartGamePopup",
                                           [number](Popups::StartGamePopup& p) { p.LoadLevelData(number); });
}

void LevelScene::OnSpinWheelButtonPressed() {
  const Common::GameConfiguration& config = Loader().gameConfig;
  Play("PopupOpen");
  // The configuration is captured by reference to the manager's own, so the popup is given the
  // current items and cost.
  scene->OpenPopup<Popups::SpinWheelPopup>("Popups/SpinWheelPopup", [&config](Popups::SpinWheelPopup& p) {
    p.SetInfo(config.spinWheelItems, config.spinWheelCost);
  });
}

void LevelScene::OnBuyLivesPressed() {
  CandyGameManager& manager = Loader();
  if (!manager.livesSystem || manager.livesSystem->Lives() >= manager.gameConfig.maxLives) return;
  scene->OpenPopup<Popups::BuyLivesPopup>("Popups/BuyLivesPopup", [](Popups::BuyLivesPopup& p) { p.Fill(); });
}

// Runs the reward through the given owner if an advert is ready. Otherwise it shows a notice,
// drops the reward and asks for another advert, so a later press may succeed.
void ShowRewardedAd(Component& owner, std::function<void()> onReward) {
  // Must be the same key LoadRewardedAd loads under, or the readiness test would ask about another
  // advert.
  const std::string key = Constants::Admob::CANDY_REWARDED_REQUESTKEY;
  if (AdmobController::Instance().IsAdUnitReady(key)) {
    AdmobController::Instance().ShowRewarded(key, {owner, std::move(onReward)}, [] {});
    return;
  }
  Vantor::Marrek::BaseUI::AlertDialog::Show("Oooops...",
                                            "Nenhum anúncio disponível no momento. Tente novamente mais tarde.", {}, {},
                                            {}, {}, Vantor::Marrek::BaseUI::DialogType::NoButtons);
  LoadRewardedAd();
}

void LoadRewardedAd() {
  AdmobController::Instance().LoadRewardedAdUnit(Constants::Admob::CANDY_REWARDED(),
                                                 Constants::Admob::CANDY_REWARDED_REQUESTKEY);
}

void LevelScene::ShowRewardedAd() {
  // The qualifier is needed: inside the class the plain name would find this method and not the
  // free function.
  Scenes::ShowRewardedAd(*this, [this] {
    MoneySystem::Instance().AddCoins(500);
    coinsText->text = (Coins(MoneySystem::Instance().GetPlayerCoinsInt()));
  });
}

namespace {

// The look is fixed when the map is built. With level 5 current, 4 is drawn as played with its
// stars, 5 shines and pulses, and 6 is locked with no number. Once progress has passed the last
// level, every button is drawn as played.
Node AddLevelButton(Node content, LevelScene& map, int number, int current) {
  const Vec2 place = ButtonPlace(number);
  const bool locked = number > current;
  const std::string picture = number == current ? "Candy/Menu/LevelCurrent"
                              : locked          ? "Candy/Menu/LevelLocked"
                                                : "Candy/Menu/LevelPlayed";
  const Widget<Image> image = Ui::Picture(content, picture, {220, 230});
  image.SetName("Level" + std::to_string(number)).At(Anchor::BOTTOM, place);
  auto& button = image.Add<Core::AnimatedButton>();
  button.onClick.Connect(button, [&map, number, locked] {
    // A locked level does nothing.
    if (locked) return;
    Kit::Play(Kit::Sounds::TAP);
    map.OnLevelButtonPressed(number);
  });
  if (!locked) {
    Kit::Title(image, std::to_string(number), 96, number == current ? Kit::Darker(Kit::PINK) : Kit::Darker(Kit::SKY))
        .Place(Anchor::CENTER, {0, 8}, {200, 120});
  }
  if (number == current) {
    const Widget<Image> shine = Kit::Rays(image, 420, Kit::YELLOW);
    // Moved to the front of the child order, ahead of the number added above, so the rays do not
    // cover it.
    shine.SetName("Shine").SetSiblingIndex(0);
    Idle::Add(image, {.pulse = 0.05f, .period = 1.1f});
  } else if (!locked) {
    const Node stars = image.AddChild("StarsHolder").Place(Anchor::BOTTOM, {0, -30}, {240, 80});
    Stars(stars, Common::Progress::StoredStars(number), 72, 4);
  }
  return image;
}

}  // namespace

void BuildLevelMap(Node root) {
  // The path's own sweets dress the map; the background's would stand behind the side buttons.
  const Screen screen = BuildScreen(root, "Canvas", Kit::Colorway::Candy, false);
  auto& map = root.AddChild("LevelScene").Add<LevelScene>();
  map.scene = screen.scene;
  const Node canvas = screen.canvas;
  AddScenery(canvas);

  // The path shows only below the top bar, so that no button passes behind the lives or the coins.
  const Node scroll = canvas.AddChild("Scroll").Stretch({0, PATH_TOP, 0, 0});
  scroll.Add<RectMask>();
  auto& view = scroll.Add<ScrollView>();
  view.horizontal = false;
  view.restingPlace = Anchor::BOTTOM;
  // With thirty levels this is 380 + 9000 + 200 = 9580. The last button sits at 9080, which leaves
  // 500 units above it.
  const float height = BOTTOM + STEP * LEVEL_COUNT + 200;
  const Node content =
      scroll.AddChild("Content").SetPivot(Anchor::BOTTOM).SetAnchors(Anchor::BOTTOM_LEFT, Anchor::BOTTOM_RIGHT);
  // The anchors span the scroll area's full width, so a width delta of 0 makes the content exactly
  // as wide.
  content.SetSizeDelta({0, height});
  view.content = content;
  map.scrollRect = view;
  map.scrollView = content;

  // A ridge of clouds along the path's upper edge, so that the path goes into the sky rather than stopping at a line.
  const Node ridge = canvas.AddChild("Ridge").Stretch();
  for (int i = 0; i < 14; ++i) {
    const float width = 360.0f + 60 * static_cast<float>(i % 3);
    const Node cloud = Ui::Picture(ridge, "Candy/Menu/Cloud", {width, width * 0.42f});
    // The clouds lie over the edge of the path, so they must let presses through to what is
    // beneath.
    cloud.Get<Image>()->blocksPointer = false;
    // Fourteen clouds 340 apart run from -2210 to 2210, centred on the canvas. The narrowest is
    // 360 wide, so neighbours overlap and leave no gap.
    At(cloud, Anchor::TOP, {-2210.0f + 340 * static_cast<float>(i), -PATH_TOP + 10.0f * static_cast<float>(i % 2)});
  }

  // The path: dots between each button and the next, then hills and trees beside it.
  for (int i = 0; i < 6; ++i) {
    const Node hill = Ui::Picture(content, "Candy/Menu/Hill", {1600, 560})
                          .At(Anchor::BOTTOM, {(i % 2 ? 700.f : -700.f), 200 + i * 1500.f});
    // Each new hill goes behind everything already in the content, including the hills below it.
    hill.SetSiblingIndex(0);
  }
  for (int i = 0; i < 14; ++i) {
    // Sides alternate and distances cycle: -950, 1070, -1190, 950. All lie well outside the path's
    // sway of 520.
    const float x = (i % 2 ? 1 : -1) * (950 + 120 * static_cast<float>(i % 3));
    const Node tree = Ui::Picture(content, "Candy/Menu/Tree", {220, 400}).At(Anchor::BOTTOM, {x, 300 + i * 660.f});
    Idle::Add(tree, {.sway = 3, .period = 2.2f + 0.3f * static_cast<float>(i % 3)});
  }
  // Stops one short of the last level, because each pass needs a next button to lead to. The dots
  // are added before the buttons, so they come earlier in the child order.
  for (int level = 1; level < LEVEL_COUNT; ++level) {
    const Vec2 a = ButtonPlace(level), b = ButtonPlace(level + 1);
    for (int k = 1; k <= 3; ++k) {
      // Gives a quarter, a half and three quarters of the way, so no dot falls on a button's own
      // place. Between levels 1 and 2 the heights are 455, 530 and 605.
      const float t = static_cast<float>(k) / 4;
      Ui::Picture(content, "Candy/Menu/Dot", {46, 46}).At(Anchor::BOTTOM, a + (b - a) * t);
    }
  }
  const int current = Common::Progress::NextLevel();
  // Added in order from level 1, so that level n is always buttons[n - 1], as OnStart expects.
  for (int level = 1; level <= LEVEL_COUNT; ++level)
    map.buttons.push_back(AddLevelButton(content, map, level, current));
  map.marker = Ui::Picture(content, CharacterPicture(true), MARKER_SIZE).SetName("Character");
  // With the pivot at its foot, the marker stands on the point it is given; OnStart and the walk
  // use the same offset.
  map.marker.SetPivot(Anchor::BOTTOM);
  At(map.marker, Anchor::BOTTOM, ButtonPlace(std::min(current, LEVEL_COUNT)) + MARKER_RISE);

  // The top bar: lives with the time of the next, coins; the wheel and the advert; home.
  const Node bar = Layout::Row(canvas, {.spacing = 40}).SetName("TopBar").Place(Anchor::TOP, {0, -110}, {});
  const Node lives = Kit::Pill(bar, {520, 150}, Kit::PAPER).SetName("LivesBar");
  map.lifeImage = Ui::Picture(lives, "Candy/Menu/Heart", {140, 140}).At(Anchor::LEFT, {60, 0});
  // The "5" here and the "Cheio" below are starting texts, replaced when the lives system first
  // reports.
  map.livesText = Kit::Title(lives, "5", 72, Kit::Darker(Kit::RED)).Place(Anchor::LEFT, {60, -4}, {140, 100});
  map.timeText = Kit::Text(lives, "Cheio", 60, Kit::INK).Place(Anchor::CENTER, {40, 0}, {220, 90});
  // The node is kept because ShowLives recolours it whenever the lives change.
  map.buyLivesButton =
      Button(lives, {.icon = "plus", .color = Kit::GREEN, .size = 110}, [&map] { map.OnBuyLivesPressed(); }).Object();
  At(map.buyLivesButton.SetName("BuyLivesButton"), Anchor::RIGHT, {-70, 0});
  const Kit::Labelled coins = Kit::CoinCounter(bar, "0");
  coins.SetName("CoinsBar");
  map.coinsText = coins;

  At(Button(canvas, {.icon = "home", .color = Kit::VIOLET, .size = 170}, [&map] { map.Back(); })
         .Object()
         .SetName("HomeButton"),
     Anchor::TOP_LEFT, {140, -140});
  const Node side = Layout::Column(canvas, {.spacing = 40}).SetName("SideButtons").Place(Anchor::RIGHT, {-160, 0}, {});
  Button(side, {.icon = "Candy/Menu/Wheel", .color = Kit::ORANGE, .size = 210},
         [&map] { map.OnSpinWheelButtonPressed(); })
      .Object()
      .SetName("SpinWheelButton");
  Button(side, {.icon = "Candy/Menu/Advert", .color = Kit::SKY, .size = 210}, [&map] { map.ShowRewardedAd(); })
      .Object()
      .SetName("RewardedAdButton");
}

}  // namespace Tessaro::Game::Scenes
