/*
 * Runs the 2D physics on small scenes built in code and checks positions, velocities and reports
 * once simulated time has passed. Nodes get colliders and, where they should move, a body; Step
 * and Frames let time go by. A Witness on a node collects what its collider was told as strings,
 * trigger and solid reports in one list, so a test can compare their order. Layer rules are set on
 * Physics2D itself, not on a node.
 */
#include "engine/core/Time.h"
#include "engine/physics2d/Physics2D.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes every report, with a run of stays as one.
struct Witness : Component, TriggerHandler, CollisionHandler {
  void Note(const std::string& what) {
    // Compares with the last entry alone: stay, stay, exit becomes stay, exit, but a stay after
    // something else is kept.
    if (seen.empty() || seen.back() != what) seen.push_back(what);
  }
  void OnTriggerEnter(Collider2D& other) override {
    // Written before the callback runs and not through Note, so the entry stands whatever the
    // callback destroys, and a doubled enter would show.
    seen.push_back("enter " + other.Object().Name());
    if (onEnter) onEnter(other.Object());
  }
  void OnTriggerStay(Collider2D&) override { Note("stay"); }
  // The reference is empty once the other collider is destroyed, so leaving and ceasing to exist
  // read differently.
  void OnTriggerExit(Ref<Collider2D> other) override { Note(other ? "exit" : "gone"); }
  void OnCollisionEnter(const Collision2D& collision) override {
    Note("hit " + collision.other->Object().Name());
    normal = collision.normal;
  }
  void OnCollisionExit(const Collision2D&) override { Note("part"); }

  std::vector<std::string> seen;
  Vec2 normal;
  std::function<void(Node)> onEnter;
};

class Physics2DTest : public Testing::EngineTest {
 protected:
  static Node Box(const char* name, Vec2 position, Vec2 size, bool trigger = false) {
    const Node node = Node::Create(name).SetPosition(position);
    node.Add<BoxCollider2D>(size).isTrigger = trigger;
    return node;
  }
  static Body2D& Ball(Vec2 position) {
    const Node node = Node::Create("Ball").SetPosition(position);
    node.Add<CircleCollider2D>(0.5f);
    return node.Add<Body2D>();
  }
};

TEST_F(Physics2DTest, EveryShapeComesToRestOnAScaledFloorAndFallsWhenThatGoes) {
  const Node floor = Node::Create("Floor").SetScale(Vec2(-10, 2));
  // Scaled by 2, the top edge at 0.5 lies at y = 1. Scaled by -10, the x range is mirrored and
  // spans -20 to 20, so all four things stand over it.
  floor.Add<ChainCollider2D>(std::vector<Vec2>{{-2, -1}, {2, -1}, {2, 0.5f}, {-2, 0.5f}});
  std::vector<Node> things;
  for (const float x : {0, 4, 8, 12}) things.push_back(Node::Create("Thing").SetPosition(Vec2(x, 4)).SetScale(2));
  // At scale 2 each shape reaches 1 below its node, such as 0.5 * 2 for the circle, so each rests
  // at 1 + 1 = 2.
  things[0].Add<CircleCollider2D>(0.5f);
  things[1].Add<BoxCollider2D>(Vec2(1));
  things[2].Add<CapsuleCollider2D>(Vec2(0.5f, 1));
  things[3].AddChild("Part").Add<PolygonCollider2D>(std::vector<Vec2>{{-0.5f, -0.5f}, {0, 1}, {0.5f, -0.5f}});
  for (const Node thing : things) {
    thing.Add<Body2D>().freezeRotation = true;
    thing.Add<Witness>();
  }
  Step(3);
  for (const Node thing : things) {
    EXPECT_NEAR(thing.Position().y, 2, 0.03);
    EXPECT_EQ(thing.Get<Body2D>()->velocity, Vec2(0));
    EXPECT_NEAR(thing.Get<Witness>()->normal.y, 1, 0.01);
  }
  Destroy(floor);
  Step(1);
  for (const Node thing : things) {
    EXPECT_LT(thing.Position().y, 0);
    EXPECT_THAT(thing.Get<Witness>()->seen, ElementsAre("hit Floor", "part"));
  }
}

TEST_F(Physics2DTest, ForcesImpulsesDragAndBounce) {
  Time::SetFrameRate(50);
  Body2D& ball = Ball({0, 0});
  ball.gravityScale = 0;
  ball.mass = 2;
  ball.AddForce({100, 0});
  ball.AddImpulse({6, 0});
  Frames(5);
  // The impulse gives 6 / 2 = 3, and the force gives 100 / 2 * 0.02 = 1 because it lasts one step.
  // Acting through all five frames it would make 8.
  EXPECT_NEAR(ball.velocity.x, 4, 1e-4);

  ball.simulated = false;
  const Vec2 held = ball.Position();
  Frames(5);
  EXPECT_EQ(ball.Position(), held);
  ball.simulated = true;

  // The near face is at x = 2.5, so the ball turns back with its centre at 2, keeping half of its
  // speed of 4.
  Box("Wall", {3, 0}, {1, 4}).Get<Collider2D>()->bounciness = 0.5f;
  Step(1);
  EXPECT_NEAR(ball.velocity.x, -2, 0.01);
  ball.drag = 1;
  Step(1);
  // A drag of 1 over one second leaves 1/e of the speed, about -0.74.
  EXPECT_NEAR(ball.velocity.x, -2 / std::exp(1.0), 0.02);
}

TEST_F(Physics2DTest, MotionIsEvenBetweenStepsAndAHandCanStillMoveTheBody) {
  Time::SetFrameRate(30);
  Body2D& ball = Ball({0, 0});
  ball.gravityScale = 0;
  ball.velocity = {3, 0};
  Frames(2);
  for (int frame = 0; frame < 6; ++frame) {
    const float before = ball.Object().Position().x;
    Frames();
    // A frame of 1/30 s holds one or two steps of 0.02 s. Showing bare steps would move the ball
    // by 0.06 or 0.12; an even 0.1 needs a pose blended between steps.
    EXPECT_NEAR(ball.Object().Position().x - before, 0.1, 1e-4);
  }
  ball.Object().SetPosition(Vec2(50, 7));
  Frames();
  // The ball keeps its velocity, so x may already have gone on by a frame's 0.1.
  EXPECT_NEAR(ball.Object().Position().x, 50, 0.15);
  EXPECT_EQ(ball.Object().Position().y, 7);
}

TEST_F(Physics2DTest, AKinematicPlatformCarriesItsRider) {
  struct Mover : Component {
    void OnFixedStep() override { body->MovePosition(body->Position() + Vec2(Time::Delta(), 0)); }
    Ref<Body2D> body;
  };
  const Node platform = Box("Platform", {0, 0}, {4, 1});
  Body2D& body = platform.Add<Body2D>();
  body.type = Body2D::Type::Kinematic;
  platform.Add<Mover>().body = body;
  const Node rider = Box("Rider", {0, 1}, {1, 1});
  rider.Add<Body2D>();
  Step(4);
  EXPECT_NEAR(platform.Position().x, 4, 0.05);
  EXPECT_NEAR(rider.Position().x, 4, 0.3);
}

TEST_F(Physics2DTest, TriggersNoticeThingsMovedByTransformUnlessTheirLayersIgnoreEachOther) {
  const Node line = Box("Line", {0, 0}, {4, 1}, true).SetLayer(3);
  const Witness& witness = line.Add<Witness>();
  const Node row = Box("Row", {0, 3}, {1, 1}, true).SetLayer(4);
  const auto pass = [&] {
    // Above the line, inside it, then below. The jump back to 3 at the start of the second pass
    // crosses the line without a step seeing it there.
    for (const float y : {3, 0, -3}) {
      row.SetPosition(Vec2(0, y));
      Step(0.1);
    }
  };
  Physics2D::SetLayersCollide(4, 3, false);
  pass();
  EXPECT_THAT(witness.seen, IsEmpty());
  row.SetLayer(5);
  pass();
  EXPECT_THAT(witness.seen, ElementsAre("enter Row", "stay", "exit"));
}

TEST_F(Physics2DTest, ARestingBodyFallsThroughALayerThatItBeginsToIgnore) {
  Box("Floor", {0, -1}, {4, 1}).SetLayer(2);
  Body2D& ball = Ball({0, 0});
  Step(2);
  Physics2D::SetLayersCollide(0, 2, false);
  // The contact already exists when the rule changes, so it has to end without either collider
  // moving.
  Step(1);
  EXPECT_LT(ball.Position().y, -3);
}

TEST_F(Physics2DTest, HandlersMayDestroyAndDeactivateEitherSide) {
  Witness& witness = Box("Mouth", {0, 0}, {9, 9}, true).Add<Witness>();
  const Node first = Box("First", {-2, 0}, {1, 1});
  const Node second = Box("Second", {0, 0}, {1, 1});
  const Node third = Box("Third", {2, 0}, {1, 1});
  first.Add<Witness>();
  third.Add<Witness>().onEnter = [](Node mouth) { DestroyNow(mouth); };
  std::vector<std::string> eaten;
  // Changes the scene while enters are still being delivered: Second is switched off before its
  // turn and must not be reported, yet Third must. Third's own handler then destroys the mouth,
  // and witness with it.
  witness.onEnter = [&](Node other) {
    eaten.push_back(other.Name());
    if (other != first) return;
    DestroyNow(first);
    second.SetActive(false);
  };
  Step(0.1);
  EXPECT_THAT(eaten, ElementsAre("First", "Third"));
  EXPECT_THAT(third.Get<Witness>()->seen, ElementsAre("enter Mouth", "gone"));
}

TEST_F(Physics2DTest, QuestionsSeeTheWorldAsItIsNow) {
  const Node mist = Box("Mist", {2, 0}, {1, 1}, true);
  const Node wall = Box("Wall", {5, 0}, {4, 2}).SetAngle(90).SetLayer(6);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {9, 0})->collider->Object(), mist);
  EXPECT_NEAR(Physics2D::Raycast({0, 0}, {9, 0}, {.triggers = false})->distance, 4, 1e-3);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {9, 0}, {.layers = 1 << 7}));
  EXPECT_EQ(Physics2D::OverlapBox({{0, 0}, {9, 1}}).size(), 2u);
  // Turned by 90 degrees the wall spans x 4 to 6 and y -2 to 2, so its top is 0.2 from the
  // circle's centre.
  EXPECT_EQ(Physics2D::OverlapCircle({5, 2.2f}, 0.3f).size(), 1u);
  // A point is held by the turned wall's shape, not by its box before the turn.
  EXPECT_THAT(Physics2D::OverlapPoint({5.5f, 1.8f}), ElementsAre(Ref<Collider2D>(wall.Get<Collider2D>())));
  EXPECT_THAT(Physics2D::OverlapPoint({6.5f, 0.5f}), IsEmpty());
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0}).at(0)->Object(), mist);
  EXPECT_THAT(Physics2D::OverlapPoint({2, 0}, {.triggers = false}), IsEmpty());
  // No step runs in between: a shape scaled to nothing must be missed by the very next question.
  wall.SetScale(0);
  EXPECT_THAT(Physics2D::OverlapCircle({5, 0}, 0.3f), IsEmpty());
}

}  // namespace
