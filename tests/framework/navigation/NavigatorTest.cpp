/*
 * Runs Navigator through direct loads, transitions and failures, and compares the loaded scenes
 * and the order of events. A transition loads its own scene first. The Curtain in it then asks for
 * the caller to be unloaded, for the target to be loaded and, at last, for its own scene to go.
 * The fixture notes each load as "+name" and each unload as "-name", and Note puts callbacks into
 * the same list, so one comparison checks the whole order.
 */
#include "framework/navigation/Navigator.h"

#include "engine/assets/Packages.h"
#include "engine/text/Label.h"
#include "framework/navigation/BackButton.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/WorldFlags.h"
#include "framework/sound/SoundManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Vantor::Marrek::Navigation {
namespace {

using ::testing::ElementsAre;
using Names = std::vector<std::string>;

/// A transition scene's controller with no look: it covers for a moment, swaps the scenes and leaves when it may.
class Curtain : public Component {
 protected:
  void OnStart() override { StartRoutine(Run()); }

 private:
  Routine Run() {
    co_await Seconds(0.2f);
    // The target is requested inside the callback of the caller's unload, so the caller is gone
    // before the target arrives.
    Navigator::UnloadCallerScene({this, [this] {
                                    Navigator::LoadTargetScene({this, [this] {
                                                                  swapped_ = true;
                                                                  ++swaps;
                                                                }});
                                  }});
    while (!swapped_ || WorldFlags::isLoadScreenLocked) co_await NextFrame();
    // Reached only with the target reported and the load screen unlocked. This half second keeps
    // the transition scene beside the target, which gives the tests time to send requests during
    // the exit.
    co_await Seconds(0.5f);
    Navigator::UnloadTransitionScene();
  }

  bool swapped_ = false;

 public:
  /// Targets that the transitions have loaded, as their controller hears.
  static inline int swaps = 0;
};

class NavigatorTest : public Testing::EngineTest {
 protected:
  // Set in the constructor because the options have to be in place before EngineTest::SetUp runs.
  NavigatorTest() { options.packageServer = server.Url("/packages"); }

  void SetUp() override {
    EngineTest::SetUp();
    for (const char* name : {"Home", "Hub", "Hud", "Plaza"}) Stage::Register(name, [](Node) {});
    // The last argument ties Island to a package. It loads only in tests that serve or install
    // packages, and the others use it as a scene that fails to load.
    Stage::Register(
        "Island", [](Node) {}, "island");
    for (const char* name : {Navigator::LOADING_SCENE, Navigator::METAVERSE_LOAD_SCREEN}) {
      Stage::Register(name, [](Node root) { root.AddChild("Curtain").Add<Curtain>(); });
    }
    Stage::Load("Home");
    Frames();
    // The counter is static, so it would carry over from the test before.
    Curtain::swaps = 0;
    // Connected after Home has loaded, so the list of events starts empty.
    Stage::onLoaded.Connect(owner, [this](Scene scene) { events.push_back("+" + scene.Name()); });
    Stage::onUnloaded.Connect(owner, [this](std::string name) { events.push_back("-" + name); });
  }

  void TearDown() override {
    // Disconnected first, so that an unload during the base teardown is not noted.
    Stage::onUnloaded.Disconnect(owner);
    EngineTest::TearDown();
  }

  static Names Loaded() {
    Names names;
    for (const Scene& scene : Stage::Loaded()) names.push_back(scene.Name());
    return names;
  }
  // The frames come first so that a request can take effect. When Home is both the start and the
  // expected end, the list would otherwise match before anything had happened. The order of the
  // names counts too.
  bool Reaches(const Names& names) {
    Frames();
    return StepUntil([&] { return Loaded() == names; });
  }
  Action Note(std::string event) {
    // The text is captured by value because the action runs after this call has returned.
    return {owner, [this, event] { events.push_back(event); }};
  }

  Testing::LoopbackServer server;
  Tracked owner;
  Names events;
};

TEST_F(NavigatorTest, ATransitionRunsFromEndToEndAndDropsRequestsMeanwhile) {
  Navigator::LoadUI("Hud");
  Frames();
  // One action throws and one is empty. Neither may keep the third from running or stop the
  // transition.
  Navigator::OnSceneChangeActions = {[] { throw std::runtime_error("broken"); }, {}, Note("change")};
  Navigator::NavigateWithTransition("Hub", Navigator::LOADING_SCENE, Note("unloading"));
  Navigator::NavigateWithTransition("Plaza", Navigator::LOADING_SCENE, Note("dropped"));
  Navigator::Navigate("Plaza", Note("dropped"));

  ASSERT_TRUE(Reaches({"LoadingScene", "Hub"}));
  EXPECT_EQ(NavigatorData::CurrentScene(), "Hub");
  // The curtain is still leaving, so this request is dropped like the two above, and Hub stays.
  Navigator::NavigateWithTransition("Plaza");
  ASSERT_TRUE(Reaches({"Hub"}));
  // The change actions run before the transition scene loads, and the callback given to the call
  // runs before the first unload. The Hud that lay over Home is unloaded along with it.
  EXPECT_THAT(events,
              ElementsAre("+Hud", "change", "+LoadingScene", "unloading", "-Hud", "-Home", "+Hub", "-LoadingScene"));
  EXPECT_TRUE(Navigator::CallerSceneEquals("Home"));
  // The actions serve one change only and have to be set again for the next.
  EXPECT_TRUE(Navigator::OnSceneChangeActions.empty());

  Navigator::NavigateWithTransition("Plaza");
  EXPECT_TRUE(Reaches({"Plaza"}));
}

// A screen waits past the frame that builds it for its first drawing, as a scene behind the transition does, whether
// it is loaded behind one or over a scene that is shown: a frame that builds a screen draws only what was there.
TEST_F(NavigatorTest, AScreenIsFirstDrawnAfterTheFrameThatBuildsItBehindATransitionOrNot) {
  Tracked listener;
  std::vector<bool> drawnAsBuilt;
  Stage::onLoaded.Connect(listener, [&](Scene scene) {
    if (scene.Name() == "Plaza") Navigator::LoadUI("Hud");
    if (scene.Name() == "Hud") drawnAsBuilt.push_back(Stage::IsDrawn(scene.Root()));
  });
  Navigator::LoadUI("Hud");
  Frames();
  Navigator::NavigateWithTransition("Plaza");
  ASSERT_TRUE(Reaches({"Plaza", "Hud"}));
  // The first entry is the Hud loaded over Home, the second the one that Plaza's load brings in
  // behind the transition.
  EXPECT_THAT(drawnAsBuilt, ElementsAre(false, false));
  EXPECT_TRUE(Stage::IsDrawn(Stage::Find("Hud").Root()));
}

// What the target brings is made ready a share a frame behind the transition (here one label's glyphs at most), and
// the transition hears that the target has loaded, and begins to leave, only in the frame that first draws it.
TEST_F(NavigatorTest, TheTransitionLeavesOnlyOnceTheTargetIsReadyAndDrawn) {
  Stage::Register("Signs", [](Node root) {
    for (const char* text : {"Praça", "Loja", "Castelo", "Cinema"}) root.AddChild("Sign").Add<Label>().text = text;
  });
  // With no time to spend, a frame readies one label at most, so the four signs need at least four
  // frames. The count of waited frames below relies on this.
  Runtime::readyingMilliseconds = 0;
  Navigator::NavigateWithTransition("Signs");
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::Find("Signs")); }));
  const Scene signs = Stage::Find("Signs");
  int waited = 0;
  // The limit of 30 ends the loop even if the target is never drawn.
  for (; waited < 30 && !Stage::IsDrawn(signs.Root()); ++waited) {
    EXPECT_EQ(Curtain::swaps, 0) << "the transition waits";
    Frames();
  }
  EXPECT_GE(waited, 4) << "a share a frame";
  for (const Ref<Label>& sign : signs.Root().GetAllInChildren<Label>()) {
    // PrepareGlyphs returns false when a label has nothing left to prepare.
    EXPECT_FALSE(sign->PrepareGlyphs()) << sign->text << " was ready before it was drawn";
  }
  Frames();
  EXPECT_EQ(Curtain::swaps, 1);
  EXPECT_TRUE(Reaches({"Signs"}));
}

TEST_F(NavigatorTest, ADirectLoadDuringTheExitEndsTheTransition) {
  Navigator::NavigateWithTransition("Hub");
  ASSERT_TRUE(Reaches({"LoadingScene", "Hub"}));
  // Unlike a second transition, a direct load is accepted during the exit and takes the transition
  // scene away. The transition to Plaza afterwards shows that the navigator is free again.
  Navigator::Navigate("Home");
  ASSERT_TRUE(Reaches({"Home"}));
  Navigator::NavigateWithTransition("Plaza");
  EXPECT_TRUE(Reaches({"Plaza"}));
}

TEST_F(NavigatorTest, AFailedDirectLoadDuringTheExitLetsTheTransitionEnd) {
  Navigator::NavigateThroughMetaverse("Plaza", false);
  ASSERT_TRUE(Reaches({"Metaverse_Load_Screen", "Plaza"}));
  // Island's package is not served here, so this load fails. The running transition must still
  // finish, with Plaza left in place.
  Navigator::Navigate("Island");
  EXPECT_TRUE(Reaches({"Plaza"}));
}

TEST_F(NavigatorTest, ATransitionRightAfterADirectLoadLeavesThatScene) {
  Navigator::Navigate("Hub");
  // Requested before Hub has had a frame to load. Plaza has to end up alone, so the transition
  // must leave Hub and not Home.
  Navigator::NavigateWithTransition("Plaza");
  EXPECT_TRUE(Reaches({"Plaza"}));
}

TEST_F(NavigatorTest, StaysWhenTheTransitionSceneFails) {
  Navigator::NavigateWithTransition(SceneReference("Hub"), Note("never"), "Island");
  // The list of scenes never changes here, so the cleared target reference is the sign that the
  // attempt is over.
  ASSERT_TRUE(StepUntil([] { return !NavigatorData::Instance().TargetAssetReferenceScene; }));
  EXPECT_THAT(Loaded(), ElementsAre("Home"));
  Navigator::NavigateWithTransition("Plaza");
  ASSERT_TRUE(Reaches({"Plaza"}));
  EXPECT_THAT(events, ElementsAre("+LoadingScene", "-Home", "+Plaza", "-LoadingScene"));
}

TEST_F(NavigatorTest, TheCallerComesBackWhenTheTargetFails) {
  Navigator::ShouldReturnToMetaverse = true;
  Navigator::NavigateThroughMetaverse("Island", true);
  ASSERT_TRUE(Reaches({"Home"}));
  // Home is already unloaded when Island fails, so it is loaded afresh before the transition scene
  // goes.
  EXPECT_THAT(events, ElementsAre("+Metaverse_Load_Screen", "-Home", "+Home", "-Metaverse_Load_Screen"));
  EXPECT_TRUE(Navigator::ShouldReturnToMetaverse);

  // Tried with both values, since a failed trip must leave the flag as it was.
  Navigator::ShouldReturnToMetaverse = false;
  Navigator::NavigateOutsideMetaverse(SceneReference("Island"));
  ASSERT_TRUE(Reaches({"Home"}));
  EXPECT_FALSE(Navigator::ShouldReturnToMetaverse);
  EXPECT_FALSE(NavigatorData::Instance().TargetAssetReferenceScene);
  EXPECT_EQ(NavigatorData::CurrentScene(), "Home");
}

TEST_F(NavigatorTest, ADownloadableSceneHoldsOffRequestsAndIsUnloadedByTheNextTransition) {
  server.ServeFolder(options.contentDir / "server");
  Navigator::OnSceneChangeActions = {Note("change")};
  Navigator::Navigate(SceneReference("Island"));
  // Island is still on its way, so this request is refused and Hub does not load.
  Navigator::Navigate("Hub");
  ASSERT_TRUE(Reaches({"Island"}));
  Navigator::ReloadScene();
  // The same scene is loaded before and after a reload, so the wait counts events instead of
  // names. The "change" action is not among them: direct loads do not run it.
  ASSERT_TRUE(StepUntil([&] { return events.size() == 4; }));
  EXPECT_THAT(events, ElementsAre("-Home", "+Island", "-Island", "+Island"));
  Navigator::NavigateWithTransition("Hub");
  EXPECT_TRUE(Reaches({"Hub"}));
}

TEST_F(NavigatorTest, TheWorldIsEnteredAndLeftInSilence) {
  auto& sound = Sound::SoundManager::Instance();
  Packages::InstallAllLocally();
  Navigator::OnMetaverseSceneChange.Connect(Note("world"));
  sound.PlayMusic("music", AudioClip("Services/long"));
  Navigator::NavigateThroughMetaverse("Plaza", true, false);
  EXPECT_FALSE(sound.IsPlaying("music"));
  EXPECT_FALSE(WorldFlags::shouldPresentOffer);
  // Three seconds are far more than the curtain needs, yet both scenes remain, because the lock
  // holds the curtain in its loop until the test releases it.
  Step(3);
  EXPECT_THAT(Loaded(), ElementsAre("Metaverse_Load_Screen", "Plaza"));
  WorldFlags::isLoadScreenLocked = false;
  ASSERT_TRUE(Reaches({"Plaza"}));

  events.clear();
  sound.PlayMusic("music", AudioClip("Services/long"));
  Navigator::NavigateOutsideMetaverse(SceneReference("Island"));
  ASSERT_TRUE(Reaches({"Island"}));
  // The world's own event fires once the transition scene is there and before Plaza is unloaded.
  EXPECT_THAT(events, ElementsAre("+LoadingScene", "world", "-Plaza", "+Island", "-LoadingScene"));
  EXPECT_FALSE(sound.IsPlaying("music"));
  EXPECT_TRUE(Navigator::ShouldReturnToMetaverse);
  EXPECT_FALSE(NavigatorData::Instance().TargetAssetReferenceScene);
}

TEST_F(NavigatorTest, TheBackButtonLeadsToItsSceneOnceItHasStarted) {
  auto& button = Node::Create("Back").Add<BackButton>();
  button.backScene = "Hub";
  button.backAudio = AudioClip("Services/short");
  // Pressed before the component has had a frame to start: the sound plays, but Home stays. Only
  // the call after the frames leads to Hub.
  button.OnBackButtonPressed();
  Frames(2);
  EXPECT_TRUE(Sound::SoundManager::Instance().IsPlaying("backAudio"));
  EXPECT_THAT(Loaded(), ElementsAre("Home"));
  button.BackWithTransition();
  EXPECT_TRUE(Reaches({"Hub"}));
}

TEST_F(NavigatorTest, TheBackKeyRunsASnapshotOfItsListeners) {
  auto& back = BackController::Instance();
  // Listeners run in the order they were registered, not by key, and a second one on a key already
  // taken is ignored.
  back.RegisterBackListener("z", Note("first"));
  back.RegisterBackListener("z", Note("ignored"));
  back.RegisterBackListener("panel", {owner, [&] {
                                        back.UnregisterBackListener("a");
                                        back.UnregisterBackListener("panel");
                                        back.RegisterBackListener("late", Note("late"));
                                        throw std::runtime_error("swallowed");
                                      }});
  back.RegisterBackListener("a", Note("removed"));
  // The panel's listener removes "a", adds "late" and throws, but this press works through the
  // list as it stood, so "removed" still runs and "late" does not. The next press sees the changed
  // list.
  Press(Key::Back);
  EXPECT_THAT(events, ElementsAre("first", "removed"));
  Press(Key::Back);
  EXPECT_THAT(events, ElementsAre("first", "removed", "first", "late"));
}

}  // namespace
}  // namespace Vantor::Marrek::Navigation
