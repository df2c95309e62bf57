// The sling: how a press and a pull become a launch, and when a press is taken.
#include "JumpTest.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Body2D.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "framework/ui/kit/VNButton.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
namespace {

using Marrek::BaseUI::AlertDialog;

/// On the wide touch area below the character, and not on the character itself.
const Vec2 ON_THE_AREA{0, -1.5f};

class PlayerTest : public JumpTest {
 protected:
  void SetUp() override {
    JumpTest::SetUp();
    ASSERT_TRUE(game->Open(1));
  }

  Vec2 Screen(Vec2 offset) const { return player().inputCamera->WorldToScreen({game->Position() + offset, 0}); }
  /// Holds the finger there for a few physics steps.
  void Hold(Vec2 offset) {
    for (int frame = 0; frame < 4; ++frame) {
      Input::Feed(Input::TouchEvent{0, TouchPhase::Moved, Screen(offset)});
      Frames();
    }
  }
  static Body2D& Body() { return *player().Object().Get<Body2D>(); }
  static bool IsLoading() { return player().playerAnimator->playerAnimator->GetBool(PlayerAnimator::LOAD_JUMP); }
  static bool FacesRight() { return player().graphicTransform.Rotation().y == 0; }

  void BackOnTheGround() {
    player().ResetPositionToStartPosition();
    Step(1);
    ASSERT_TRUE(StepUntil([] { return player().playerAnimator->isGrounded() && Body().velocity == Vec2(0); }, 5));
  }
};

TEST_F(PlayerTest, ThePullSetsTheLaunchAwayFromTheFingerUpToTheLongestPull) {
  const Sling& sling = player().sling;
  // The finger at the lower left, at these shares of the longest pull.
  const Vec2 lowerLeft = glm::normalize(Vec2(-1, -1)) * sling.maxArrowMagnitude;
  std::map<float, Vec2> launched;
  for (const float share : {0.1f, 0.6f, 1.0f, 1.5f}) {
    BackOnTheGround();
    const int jumps = manager().jumps;
    Touch(TouchPhase::Began, Screen(ON_THE_AREA));
    Hold(lowerLeft * share);
    EXPECT_TRUE(FacesRight()) << share;
    EXPECT_EQ(player().aimParticles->Object().IsActive(), share > sling.minMagnitudeToLaunch) << share;
    Touch(TouchPhase::Ended, Screen(lowerLeft * share));
    EXPECT_EQ(manager().jumps, jumps + 1) << "every release counts, " << share;
    Step(0.15);
    launched[share] = Body().velocity;
  }

  EXPECT_LT(glm::length(launched[0.1f]), 0.05f) << "too weak to launch";
  const Vec2 full = launched[1.0f];
  EXPECT_GT(full.x, 1);
  EXPECT_GT(full.y, 1) << "up and to the right";
  // Gravity alone tells them apart upwards, by the moment that each is read.
  EXPECT_FLOAT_EQ(launched[1.5f].x, full.x) << "no stronger than the longest pull";
  EXPECT_NEAR(launched[0.6f].x / full.x, 0.6f, 0.05f);
}

TEST_F(PlayerTest, InTheAirOnlyAPressOnTheCharacterItselfStartsAnAim) {
  Touch(TouchPhase::Began, Screen(ON_THE_AREA));
  Hold(Vec2(-1, -1));
  Touch(TouchPhase::Ended, Screen(Vec2(-1, -1)));
  ASSERT_TRUE(StepUntil([] { return !player().playerAnimator->isGrounded(); }, 1));
  Step(0.2);

  Touch(TouchPhase::Began, Screen(ON_THE_AREA));
  Frames();
  EXPECT_FALSE(IsLoading()) << "the area takes touches on the ground only";
  Touch(TouchPhase::Ended, Screen(ON_THE_AREA));
  Frames();

  Touch(TouchPhase::Began, Screen({0, 0}));
  Frames();
  EXPECT_TRUE(IsLoading());
  Touch(TouchPhase::Ended, Screen({0, 0}));
}

TEST_F(PlayerTest, AReleaseUnderAnAlertLeavesTheAimForTheNextRelease) {
  player().MouseDownAction();
  Frames();
  Press(Key::Back);
  Step(1);
  const Ref<AlertDialog> alert = Stage::FindFirst<AlertDialog>();
  ASSERT_TRUE(alert);
  player().MouseUpAction();
  EXPECT_EQ(manager().jumps, 0);

  Tap(alert->dialogComponents.positiveButton->Object());
  ASSERT_TRUE(StepUntil([] { return !Stage::FindFirst<AlertDialog>(); }));
  player().MouseUpAction();
  EXPECT_EQ(manager().jumps, 1);
}

TEST_F(PlayerTest, APressWhileTheMapIsShownOnlyBringsTheCharacterBack) {
  player().SwitchCameraView();
  ASSERT_FALSE(player().IsFocusOnPlayer());
  EXPECT_GT(player().mapVirtualCamera->priority, player().playerVirtualCamera->priority);

  player().MouseDownAction();
  EXPECT_TRUE(player().IsFocusOnPlayer());
  EXPECT_GT(player().playerVirtualCamera->priority, player().mapVirtualCamera->priority);
  EXPECT_FALSE(IsLoading());
  player().MouseUpAction();
  Frames();
  EXPECT_EQ(manager().jumps, 0) << "no aim was started";
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
