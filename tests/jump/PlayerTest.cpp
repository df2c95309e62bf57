// The sling: how a press and a pull become a launch, and when a press is taken.
#include "JumpTest.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Body2D.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "framework/ui/kit/VNButton.h"
#include "games/runner/jump/scenes/Mine.h"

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

/// Every place of a level where the character can stand against a wall, launched up and into that wall.
class WallTest : public JumpTest, public testing::WithParamInterface<int> {
 protected:
  /// How high a full launch at `angle` carries the character from where it stands, within the time of a jump.
  float Rise(int angle) {
    const int jumps = manager().jumps;
    player().ResetPositionToStartPosition();
    Step(0.4);
    const Vec2 from = game->Position();
    game->Press(0);
    const Vec2 offset = SlingDrag{angle, 100, 0}.Offset();
    for (const TouchPhase phase : {TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended}) {
      Touch(phase, player().inputCamera->WorldToScreen({game->Position() + offset, 0}));
    }
    float rise = 0;
    for (int frame = 0; frame < 30; ++frame) {
      Frames();
      rise = std::max(rise, game->Position().y - from.y);
    }
    EXPECT_EQ(manager().jumps, jumps + 1) << "every release counts";
    return rise;
  }
};

TEST_P(WallTest, ALaunchIntoAWallStillRisesAsHighAsItsUpwardPartCarries) {
  ASSERT_TRUE(game->Open(GetParam()));
  const Mine::Grid grid(manager().levelInfo.levelTemplate.map);
  int walls = 0;
  for (const Cell& cell : grid.Cells()) {
    // On rock, with room above, and no piece near that could move the character or take the press.
    const auto is = [&](Cell step, char letter) { return grid.At(cell + step) == letter; };
    bool plain = true;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 2; ++dy)
        plain = plain && (is({dx, dy}, Mine::Grid::AIR) || is({dx, dy}, Mine::Grid::ROCK));
    }
    const bool standing =
        plain && is({0, 0}, Mine::Grid::AIR) && is({0, -1}, Mine::Grid::ROCK) && is({0, 1}, Mine::Grid::AIR);
    for (const int side : {1, -1}) {
      if (!standing || !is({side, 0}, Mine::Grid::ROCK) || !is({-side, 0}, Mine::Grid::AIR)) continue;
      // Against the wall: the body is round, a little under a cell wide. A fan's draught may keep it off the ground.
      player().SetStartPosition({cell.x + 0.5f + side * 0.02f, cell.y + 0.6f, 0});
      Step(0.5);
      const Vec2 still = player().Object().Get<Body2D>()->velocity;
      if (!player().playerAnimator->isGrounded() || glm::length(still) > 0.01f) continue;
      ++walls;
      const float straightUp = Rise(90);
      for (const int lean : {60, 30}) {
        const float share = std::pow(std::sin(glm::radians(float(lean))), 2.0f);
        const int angle = side > 0 ? lean : 180 - lean;
        EXPECT_GT(Rise(angle), 0.8f * share * straightUp) << "at " << cell.x << ", " << cell.y << " to " << angle;
      }
      ASSERT_FALSE(game->HasReachedRope());
    }
  }
  EXPECT_GT(walls, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, WallTest, testing::Range(0, 12));

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
