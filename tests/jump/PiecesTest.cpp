// The pieces of a level on their own: the glass that lights up with speed, the trolleys, the breaking ledge, the
// spring and the bag pile.
#include "JumpTest.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Body2D.h"
#include "engine/tilemap/Tilemap.h"
#include "games/runner/jump/pieces/Machines.h"
#include "games/runner/jump/pieces/Platforms.h"
#include "games/runner/jump/pieces/Triggers.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
namespace {

// The pieces are built by hand inside a running level. It is the second one, index 1, which the
// bag pile's test depends on.
class PiecesTest : public JumpTest {
 protected:
  void SetUp() override {
    JumpTest::SetUp();
    ASSERT_TRUE(game->Open(1));
  }
};

// The expected alphas fit the squared speed divided by 200 and held between 0.2 and 1: 20 would
// give 0.1 and is raised to 0.2, 100 gives 0.5, and 1000 is cut to 1.
TEST_F(PiecesTest, TheGlassShowsTheSquaredSpeedOfItsSenderBetweenItsLeastAndFullAlpha) {
  const Node node = Node::Create("Glass");
  const Tilemap& tiles = node.Add<Tilemap>();
  InvisiblePlatform& glass = node.Add<InvisiblePlatform>();
  Frames();
  EXPECT_FLOAT_EQ(tiles.color.a, 0.2f) << "at rest it never vanishes";
  for (const auto& [squaredSpeed, alpha] :
       std::vector<std::pair<float, float>>{{0, 0.2f}, {20, 0.2f}, {100, 0.5f}, {200, 1}, {1000, 1}}) {
    glass.SetAlpha(squaredSpeed);
    EXPECT_FLOAT_EQ(tiles.color.a, alpha) << squaredSpeed;
  }
}

// It starts between the bounds and is followed for 400 physics steps, noting the furthest points
// reached and where it turned.
TEST_F(PiecesTest, ATrolleyTurnsWithinATenthOfEachBoundBeforeReachingIt) {
  const Node node = Node::Create("Trolley").SetPosition({1.005f, 0});
  node.Add<Body2D>().type = Body2D::Type::Kinematic;
  MovementHorizontal& mover = node.Add<MovementHorizontal>();
  mover.leftX = 0;
  mover.rightX = 3;
  float least = 1, most = 1;
  std::vector<float> turns;
  Vec2 direction = mover.direction;
  for (int step = 0; step < 400; ++step) {
    Step(Time::FIXED_STEP);
    const float x = node.Position().x;
    least = std::min(least, x);
    most = std::max(most, x);
    // The exchange hands back the direction of the step before while storing the present one, so a
    // turn is recorded once, at the step where it shows.
    if (mover.direction != std::exchange(direction, mover.direction)) turns.push_back(x);
  }
  // Three turns mean that it came back from both ends, so the extremes below are real turning
  // points and not the starting value of 1.
  ASSERT_GE(turns.size(), 3u);
  EXPECT_LT(most, 3);
  EXPECT_GT(most, 2.85f);
  EXPECT_GT(least, 0);
  EXPECT_LT(least, 0.15f);
}

// The second shake comes 0.3 after the first, before the ledge has gone. The signal is counted,
// and the ledge must still finish by removing its node.
TEST_F(PiecesTest, ALedgeTouchedAgainWhileItShakesDoesNotShakeAnew) {
  const Node node = Node::Create("Ledge");
  node.Add<Body2D>().type = Body2D::Type::Kinematic;
  node.Add<Tilemap>();
  DestructiblePlatform& ledge = node.Add<DestructiblePlatform>();
  int shakes = 0;
  ledge.onShake.Connect(node, [&shakes] { ++shakes; });
  ledge.Shake();
  Step(0.3);
  ledge.Shake();
  EXPECT_EQ(shakes, 1);
  EXPECT_TRUE(StepUntil([node] { return !node; }, 5)) << "it falls and fades away";
}

// One body is touched once as the measure, the other twice within the spring's delay. Equal speeds
// show that the second touch added nothing.
TEST_F(PiecesTest, ASpringTouchedAgainBeforeItsPushPushesOnce) {
  const Node node = Node::Create("Spring");
  Node::Create("Coil").SetParent(node).Add<SpriteRenderer>();
  node.Add<Animator>(Animation::Load("Jump/Animations/Spring"));
  Spring& spring = node.Add<Spring>();
  spring.delay = 0.2f;
  // Without gravity, and set well apart, the bodies keep the speed that the spring gave them, so
  // the two can be compared although they were pushed at different times.
  const auto receiver = [](float x) {
    const Node thing = Node::Create("Thing").SetPosition({x, 20});
    thing.Add<Body2D>().gravityScale = 0;
    thing.Add<CircleCollider2D>();
    thing.Add<SpringReceiver>();
    return thing;
  };
  const auto touch = [&spring](Node thing) { spring.OnCollisionEnter({thing.Get<Collider2D>()}); };
  const Node once = receiver(-10), twice = receiver(10);
  touch(once);
  Step(1);
  touch(twice);
  // Half of the 0.2 delay, so the push from the first touch is still pending when the second
  // arrives.
  Step(0.1);
  touch(twice);
  Step(1);
  const float pushed = once.Get<Body2D>()->velocity.y;
  EXPECT_GT(pushed, 0);
  EXPECT_FLOAT_EQ(twice.Get<Body2D>()->velocity.y, pushed);
}

// Besides the pile's own removal, the character's animator must not have been switched to falling
// without the bag.
TEST_F(PiecesTest, OnAnyLevelButTheFirstTheBagPileRemovesItselfAndLeavesTheBagOn) {
  const Node pile = Node::Create("Bagpile");
  pile.Add<Bagpile>();
  Frames(2);
  EXPECT_FALSE(pile);
  EXPECT_FALSE(player().Object().Get<Animator>()->GetBool(PlayerAnimator::FALL_NO_BAG));
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
