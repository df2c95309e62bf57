// The world's display: callbacks that wait for it, locking, the countdown and the reward pop-up.
#include "app/Register.h"
#include "app/tables/Scenes.h"
#include "engine/ui/Canvas.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "world/Register.h"
#include "world/hud/UISceneManager.h"
#include "world/scenes/WorldScenes.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

// Loads the display as a scene and drives it through UISceneManager::Instance, which Open waits
// for before a test may use it. The static lockAvatar hook is replaced by a recorder, so locks
// holds each lock and unlock in the order they came. That hook captures the fixture, so TearDown
// empties it before the fixture goes away. HudLayout reuses all of this to compare the screen
// boxes of the controls at several sizes.
class Hud : public ::Testing::EngineTest {
 protected:
  Hud() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Marrek::Register();
    Kelvaro::Register();
    Metaverse::Register();
    locks.clear();
    UISceneManager::lockAvatar = [this](bool locked) { locks.push_back(locked); };
  }
  void TearDown() override {
    UISceneManager::lockAvatar = {};
    EngineTest::TearDown();
  }

  void Open() {
    Stage::Load(Scenes::METAVERSE_UI);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(UISceneManager::Instance); }));
    Frames();
  }
  // Needs Open first, as it reads through Instance; the first canvas stands for the rest in the
  // checks.
  static Node Canvas() { return UISceneManager::Instance->_canvasList.at(0); }

  std::vector<bool> locks;
};

TEST_F(Hud, ACallbackWaitsForTheWholeDisplayOnceAndLaterOnesRunAtOnce) {
  int early = 0, late = 0;
  bool sawCoins = false;
  UISceneManager::SaveSetup([&](UISceneManager&) {
    ++early;
    // Woken along with the display, as the boost panel would be.
    const Ref<CoinsUI> coins = Stage::FindFirst<CoinsUI>();
    sawCoins = coins && coins->IsLive();
  });
  // An empty callback waits in the queue too and must not upset the display's setup.
  UISceneManager::SaveSetup({});
  Open();
  Frames(3);
  EXPECT_EQ(early, 1);
  EXPECT_TRUE(sawCoins) << "every object of the display had woken";
  UISceneManager::SaveSetup([&](UISceneManager&) { ++late; });
  // No frame runs in between: with the display present, the callback is called before SaveSetup
  // returns.
  EXPECT_EQ(late, 1);
  EXPECT_EQ(early, 1);
}

TEST_F(Hud, LockingHidesTheCanvasesAndStopsTheAvatar) {
  Open();
  // The world scene's own controls, handed over before a lock and during one.
  const Node before = Node::Create("Controls"), during = Node::Create("LateControls");
  UISceneManager::Instance->AddScreen(before);
  UISceneManager::Instance->LockInteraction(true);
  // A screen added while the lock holds must be hidden on arrival and come back with the others on
  // unlocking.
  UISceneManager::Instance->AddScreen(during);
  EXPECT_FALSE(Canvas().IsActive());
  EXPECT_FALSE(before.IsActive());
  EXPECT_FALSE(during.IsActive());
  UISceneManager::Instance->LockInteraction(false);
  EXPECT_TRUE(Canvas().IsActive());
  EXPECT_TRUE(before.IsActive());
  EXPECT_TRUE(during.IsActive());
  EXPECT_EQ(locks, (std::vector<bool>{true, false}));
  EXPECT_TRUE(UISceneManager::Instance->SharedCanvas.Find("AddressableDownloadView"));
}

TEST_F(Hud, TheCountdownCountsDownAndStaysOnOne) {
  Open();
  UISceneManager& hud = *UISceneManager::Instance;
  int ended = 0;
  hud.SetActiveCountdown(true, 3, [&] { ++ended; });
  std::vector<std::string> shown;
  for (int second = 0; second < 4; ++second) {
    // The text is read before each step, so the readings fall at 0, 1, 2 and 3 s; the fourth shows
    // that it stays on 1 and never turns to 0.
    shown.push_back(hud._countdownText->text);
    Step(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "1"}));
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(hud._countdownText->Object().IsActive());

  // Off before its end: hidden, and its end never comes; a second one stops the first.
  hud.SetActiveCountdown(true, 5, [&] { ended += 10; });
  // The amounts differ so that a wrong total names its source: 11 would mean the replaced
  // countdown ended, 101 the one switched off.
  hud.SetActiveCountdown(true, 2, [&] { ended += 100; });
  Step(1);
  hud.SetActiveCountdown(false);
  // With the second before it this makes 7 s, past the end of both the 5 s and the 2 s countdown.
  Step(6);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(hud._countdownText->Object().IsActive());

  hud.SetActiveCountdown(true, 0, [&] { ++ended; });
  // Checked without a step, so the end has to be called inside SetActiveCountdown itself.
  EXPECT_EQ(ended, 2) << "0 s ends at once";
}

TEST_F(Hud, TheRewardFreesTheAvatarAndTheCanvasesAsItGoes) {
  Open();
  UISceneManager& hud = *UISceneManager::Instance;
  // The lock comes first, so the canvases are already hidden and any early showing by the reward
  // would be noticed.
  hud.LockInteraction(true);
  hud.ShowReward(Sprite{});
  Frames();
  const Ref<RewardCanvas> reward = Stage::FindFirst<RewardCanvas>();
  ASSERT_TRUE(reward);
  EXPECT_FALSE(Canvas().IsActive()) << "it does not show them as it opens";
  // Half a second beyond the reward's own duration; by then it has unlocked the display and
  // removed itself.
  Step(reward->_duration + 0.5);
  EXPECT_TRUE(Canvas().IsActive());
  EXPECT_EQ(locks.back(), false);
  EXPECT_FALSE(Stage::FindFirst<RewardCanvas>());
}

/// The display over a world scene's stick and jump button, on one screen size.
class HudLayout : public Hud, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  // The size has to be in the options before SetUp runs, hence the constructor.
  HudLayout() { options.size = GetParam(); }
};

TEST_P(HudLayout, NoControlCoversAnotherAndAllAreOnScreen) {
  Open();
  const Node controls = BuildControls(Node::Create("Scene"));
  // Lets the layout settle before the boxes are measured.
  Frames(2);
  const Node hud = Canvas();
  const std::vector<std::pair<std::string, Node>> pieces = {
      {"coins", hud.Find("CoinCounter")},
      {"seals", hud.Find("Seals")},
      {"donut", hud.Find("PlayerSkillsPanel/Donut")},
      {"soda", hud.Find("PlayerSkillsPanel/Soda")},
      {"phone", hud.Find("SmartphoneButton")},
      {"dance", hud.Find("InteractionPanel/DanceButton")},
      {"chat", hud.Find("InteractionPanel/ChatButton")},
      {"stick", controls.Find("ThumbControls/Stick")},
      {"jump", controls.Find("ThumbControls/JumpButton")},
  };
  const Rect screen{{0, 0}, Screen::Size()};
  std::vector<Rect> boxes;
  for (const auto& [name, node] : pieces) {
    ASSERT_TRUE(node) << name;
    boxes.push_back(ScreenBounds(node, node.LocalRect()));
    // Cutting a box to the screen leaves it unchanged only if it lies wholly inside: on a 1280
    // wide screen, one reaching to 1290 would come back narrower and fail.
    EXPECT_EQ(boxes.back().Intersection(screen), boxes.back()) << name << " leaves the screen";
  }
  for (size_t a = 0; a < boxes.size(); ++a) {
    // Starting at a + 1 compares each pair once and no box with itself.
    for (size_t b = a + 1; b < boxes.size(); ++b) {
      EXPECT_TRUE(boxes[a].Intersection(boxes[b]).IsEmpty()) << pieces[a].first << " covers " << pieces[b].first;
    }
  }
  // The test built these controls itself, apart from the display's scene, so it removes them
  // through their parent.
  DestroyNow(controls.Parent());
}

// The shapes run from 4:3 through 16:9 to 20:9, so both a narrow and a wide screen are tried.
INSTANTIATE_TEST_SUITE_P(Phones, HudLayout,
                         ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1600, 720)));

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
