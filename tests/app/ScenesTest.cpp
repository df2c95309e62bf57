/*
 * Runs the app's scene changes on a stage and checks which scenes are loaded and what is drawn on
 * the way. Bare scenes take the place of the home screen and the onboarding call, and both server
 * settings lead to a loopback server. A test loads or shows a first scene, sets off a change by
 * waiting, by the Navigator or by the back key, and then moves time on with Step, Frames or
 * StepUntil. A change counts as finished once the target is alone on the stage, that is, once the
 * loading scene and the scene left behind are gone.
 */
#include "AppTest.h"
#include "app/loading/LoadingSceneController.h"
#include "app/scenes/Builders.h"
#include "app/startup/SplashScreenManager.h"
#include "app/tables/BaseSceneManager.h"
#include "app/tables/Scenes.h"
#include "framework/navigation/Navigator.h"
#include "framework/storage/BuildSettings.h"
#include "framework/storage/FileHelper.h"
#include "framework/ui/gates/MathParentalControl.h"
#include "framework/ui/gates/TermsDialog.h"
#include "support/LoopbackServer.h"

namespace Vantor::Kelvaro {
namespace {

using namespace testing;
using Loadings::LoadingSceneController;
namespace Navigator = Marrek::Navigation::Navigator;

class ScenesTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    for (const char* name : {Scenes::HOME, Scenes::ONBOARDING_CALL}) RegisterBareScene(name);
    for (const char* setting : {Marrek::BuildSettings::CONTENT_SERVER, Marrek::BuildSettings::TIME_SERVER}) {
      Marrek::BuildSettings::Set(setting, server.Url());
    }
  }

  static bool IsAloneOnStage(const std::string& name) { return Stage::Loaded().size() == 1 && Stage::Find(name); }

  // As a member it is constructed before SetUp asks for its Url, and it lives until TearDown is
  // over.
  Testing::LoopbackServer server;
};

TEST_F(ScenesTest, AReturningChildGoesHomeWhenTheIntroEnds) {
  server.Route("/api/v1/notifications/", {.body = "[]"});
  User::Instance().SetHasAgreedToTermsOfUser(true);
  User::Instance().SetHasSeenOnboarding(true);
  Stage::Load(Scenes::SPLASH);
  Frames(2);  // The splash changes the frame rate.
  Step(2);
  // Two seconds in, the intro is still running; the third second takes the child home.
  EXPECT_TRUE(IsAloneOnStage(Scenes::SPLASH));
  Step(1);
  EXPECT_TRUE(IsAloneOnStage(Scenes::HOME));
  EXPECT_FALSE(LoadingSceneController::shouldDisplayWheel);
  // The answer of the notifications route may arrive after the home scene is up, so the file is
  // waited for.
  EXPECT_TRUE(StepUntil([] { return Marrek::Files::FileHelper::FileExists("Notifications.json"); }));
}

TEST_F(ScenesTest, TheTermsAreShownOnceAndHoldTheNextSceneBack) {
  Stage::Load(Scenes::SPLASH);
  // Far longer than the three seconds after which a returning child is home: the splash stays, and
  // the dialog has not been opened a second time.
  Step(12);
  using namespace Marrek::ParentalControl;
  ASSERT_THAT(Stage::FindAll<TermsDialog>(), SizeIs(1));
  Stage::FindFirst<TermsDialog>()->AcceptClick();
  Step(3);
  // Accepting the terms is not enough. The sum of the parental gate still holds the splash until
  // it is answered.
  EXPECT_TRUE(IsAloneOnStage(Scenes::SPLASH));

  const auto gate = Stage::FindFirst<MathParentalControl>();
  // The right answer is read from the gate's own question, so whichever sum it sets will do.
  gate->OnAlternativeClick(gate->question.correctAlternative);
  EXPECT_TRUE(StepUntil([] { return IsAloneOnStage(Scenes::ONBOARDING_CALL); }));
}

TEST_F(ScenesTest, TheGemShowsOnlyOnTheFirstTransitionAfterItsChoice) {
  CurrentProfile().currentGem = 7;
  // The gem is set once, before the loop, so the second round finds the choice already used up.
  for (const bool showsGem : {true, false}) {
    Show([](Node) {}, Scenes::ONBOARDING_GEM_SELECTION);
    Navigator::NavigateWithTransition(Scenes::HOME);
    // Half a second in, the loading scene is still up and its controller can be asked.
    Step(0.5);
    const auto controller = LoadingSceneController::Instance;
    EXPECT_EQ(controller->switchesContainer.IsActive(), showsGem);
    EXPECT_EQ(controller->gemImage->sprite.key, showsGem ? "Gems/stone_yellow_top" : "");
    ASSERT_TRUE(StepUntil([] { return IsAloneOnStage(Scenes::HOME); }));
  }
}

TEST_F(ScenesTest, EitherDecorationHidesTheSwapAndLeaves) {
  using enum LoadingDecoration;
  const Color marker{1, 0, 0};
  for (const LoadingDecoration decoration : {Slime, Tiles, Tiles}) {
    // The builders run later, when the scene is loaded, so they capture the decoration and the
    // colour by value.
    Stage::Register(Scenes::DEFAULT_LOADING_SCENE, [=](Node root) { BuildLoadingScene(root, decoration); });
    Stage::Register("Target", [=](Node root) {
      auto& fill = root.AddChild("Canvas").Add<Canvas>().Object().AddChild("Fill").Stretch().Add<Image>();
      fill.color = marker;
    });
    Show([](Node) {}, "Caller");
    Navigator::NavigateWithTransition("Target");
    ASSERT_TRUE(StepUntil([] { return bool(Stage::Find("Target")); }));
    EXPECT_FALSE(Stage::Find("Caller"));
    // Two opposite corners, two units in from the edges. The target paints the whole screen in the
    // marker, so a gap in the decoration there would show it.
    for (const Vec2& corner : {Vec2(2), Screen::Size() - 2.0f})
      EXPECT_THAT(ColorAt(corner), Not(Testing::LooksLike(marker)));
    ASSERT_TRUE(StepUntil([] { return IsAloneOnStage("Target"); }, 3));
    EXPECT_THAT(ColorAt(Vec2(2)), Testing::LooksLike(marker));
  }
}

TEST_F(ScenesTest, TheSlimeHidesWhatIsUnderItOnlyWhileItCoversTheWholeScreen) {
  Stage::Register(Scenes::DEFAULT_LOADING_SCENE, [](Node root) { BuildLoadingScene(root, LoadingDecoration::Slime); });
  const auto marked = [](Node root) {
    root.AddChild("Canvas").Add<Canvas>().Object().AddChild("Fill").Stretch().Add<Image>().color = {1, 0, 0};
  };
  Stage::Register("Target", marked);
  Show(marked, "Caller");
  Navigator::NavigateWithTransition("Target");
  int covering = 0;
  // The limit of 120 frames ends the loop even if the transition hangs; the check after it then
  // fails.
  for (int frame = 0; frame < 120 && !IsAloneOnStage("Target"); ++frame) {
    Frames();
    const std::vector<Canvas*> canvases = Canvas::Live();
    const auto screen = std::ranges::find(canvases, "LoadingCanvas", [](Canvas* c) { return c->Object().Name(); });
    if (screen == canvases.end() || !(*screen)->coversScreen) continue;
    ++covering;
    // The same frame is drawn twice, with the flag and without it. Equal pixels show that what the
    // flag leaves undrawn could not have been seen.
    const Pixels hiding = Screen::Capture();
    (*screen)->coversScreen = false;
    EXPECT_EQ(Screen::Capture().rgba, hiding.rgba) << "frame " << frame;
    (*screen)->coversScreen = true;
  }
  EXPECT_TRUE(IsAloneOnStage("Target"));
  // Grown, while the scenes are swapped, and as it begins to shrink.
  EXPECT_GE(covering, 6);
}

TEST_F(ScenesTest, TheBackKeyLeadsToTheManagersBackScene) {
  // The way back passes through this loading scene, so it gets a builder here.
  Stage::Register(Scenes::JA_LOADING, [](Node root) { BuildLoadingScene(root, LoadingDecoration::Slime); });
  Show([](Node root) {
    auto& manager = root.AddChild("Manager").Add<BaseSceneManager>();
    manager.backKey = "mapBack";
    manager.backScene = Scenes::HOME;
  });
  Press(Engine::Key::Back);
  EXPECT_TRUE(StepUntil([] { return bool(Stage::Find(Scenes::JA_LOADING)); }));
  EXPECT_TRUE(StepUntil([] { return IsAloneOnStage(Scenes::HOME); }));
}

}  // namespace
}  // namespace Vantor::Kelvaro
