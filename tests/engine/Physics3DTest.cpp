/*
 * Runs the 3D physics on scenes built in code and checks where bodies end up, what colliders
 * report and what casts and overlaps answer. Each test builds nodes, lets time pass with Step or
 * Frames, and compares the outcome with values that follow from sizes, speeds and a gravity of 20.
 * A Witness keeps trigger and collision reports in one ordered list of strings. Gravity, layer
 * rules, the time scale and the count of mesh trees are reached through static members, so they
 * belong to no single node. Several tests change or move nodes between steps to see that the
 * simulation picks it up.
 */
#include "engine/core/Time.h"
#include "engine/physics3d/Physics3D.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes every report, with a run of stays as one.
struct Witness : Component, TriggerHandler3D, CollisionHandler3D {
  void Note(const std::string& what) {
    // Merges only neighbours that are equal, so a second stay after an enter or exit is still
    // listed.
    if (seen.empty() || seen.back() != what) seen.push_back(what);
  }
  void OnTriggerEnter(Collider3D& other) override { seen.push_back("enter " + other.Object().Name()); }
  void OnTriggerStay(Collider3D&) override { Note("stay"); }
  // A collider that left can still be named; one that was destroyed leaves an empty reference and
  // must not be asked for its object.
  void OnTriggerExit(Ref<Collider3D> other) override { Note(other ? "exit " + other->Object().Name() : "gone"); }
  void OnCollisionEnter(const Collision3D& collision) override {
    Note("hit " + collision.other->Object().Name());
    normal = collision.normal;
  }
  void OnCollisionExit(const Collision3D&) override { Note("part"); }

  std::vector<std::string> seen;
  Vec3 normal{0};
};

class Physics3DTest : public Testing::EngineTest {
 protected:
  // The expected speeds and fall times below are worked out from this value, for instance 10 units
  // of free fall in the first second.
  Physics3DTest() { Physics3D::gravity = {0, -20, 0}; }

  static Node Box(const char* name, Vec3 position, Vec3 size, bool trigger = false) {
    const Node node = Node::Create(name).SetPosition(position);
    node.Add<BoxCollider3D>(size).isTrigger = trigger;
    return node;
  }
  static Body3D& Ball(Vec3 position, float radius = 0.5f) {
    const Node node = Node::Create("Ball").SetPosition(position);
    node.Add<SphereCollider3D>(radius);
    return node.Add<Body3D>();
  }
  // The top face is at y = 0, so a shape's resting height is simply how far it reaches below its
  // node.
  static Node Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
};

TEST_F(Physics3DTest, EveryShapeComesToRestOnScaledAndMeshFloorsAndFallsWhenThatGoes) {
  const Node floor = Node::Create("Floor").SetPosition({0, -1, 0}).SetScale({10, 2, 10});
  // Scale makes this 20 by 2 by 10 about y = -1, with its top at 0, level with the mesh at z = 20.
  floor.Add<BoxCollider3D>(Vec3(2, 1, 1));
  const Node ramp = Node::Create("Mesh").SetPosition({0, 0, 20});
  ramp.Add<MeshCollider3D>(std::vector<Vec3>{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                           std::vector<uint32_t>{0, 2, 1, 0, 3, 2});
  std::vector<Node> things;
  for (const float z : {0, 20}) {
    for (const float x : {-3, 0, 3}) things.push_back(Node::Create("Thing").SetPosition({x, 3, z}));
  }
  // Two rounds, i = 0 and i = 3, put the same three shapes on the box floor and then on the mesh.
  for (int i = 0; i < 6; i += 3) {
    things[i].Add<SphereCollider3D>(0.5f);
    things[i + 1].Add<BoxCollider3D>(Vec3(1));
    // The capsule is 2 high including its caps and sits 0.5 up on a child, so it reaches 1 - 0.5 =
    // 0.5 below the body, as the sphere and the box do.
    things[i + 2].AddChild("Part").SetPosition({0, 0.5f, 0}).Add<CapsuleCollider3D>(0.5f, 2.0f);
  }
  for (const Node thing : things) {
    thing.Add<Body3D>().freezeRotation = glm::bvec3(true);
    thing.Add<Witness>();
  }
  Step(3);
  const float rest[] = {0.5f, 0.5f, 0.5f};
  for (size_t i = 0; i < things.size(); ++i) {
    const float y = i % 3 == 2 ? 0.5f : rest[i % 3];
    EXPECT_NEAR(things[i].Position().y, y, 0.06) << i;
    EXPECT_NEAR(glm::length(things[i].Get<Body3D>()->velocity), 0, 0.05) << i;
    EXPECT_NEAR(things[i].Get<Witness>()->normal.y, 1, 0.01) << i;
  }
  Destroy(floor);
  Destroy(ramp);
  Step(1);
  for (const Node thing : things) {
    EXPECT_LT(thing.Position().y, -2);
    // Half of the things hit Floor and half hit Mesh, so only the start of the text is fixed. One
    // hit and one part mean that the contact never broke while they rested.
    EXPECT_THAT(thing.Get<Witness>()->seen, ElementsAre(testing::StartsWith("hit "), "part"));
  }
}

TEST_F(Physics3DTest, TriggersReportWhatMovesThroughThemByTransformUnlessTheirLayersIgnoreEachOther) {
  const Node door = Box("Door", {0, 0, 0}, {4, 4, 1}, true).SetLayer(3);
  const Witness& witness = door.Add<Witness>();
  const Node walker = Box("Walker", {0, 0, -5}, {1, 1, 1}).SetLayer(4);
  const Node mist = Box("Mist", {0, 0, -5}, {1, 1, 1}, true).SetLayer(4);
  const auto pass = [&] {
    // In front of the door, inside it, behind it. Neither the walker nor the mist has a body, so
    // the transform alone has to bring about the reports.
    for (const float z : {-5, 0, 5}) {
      walker.SetPosition({0, 0, z});
      mist.SetPosition({0, 0, z});
      Step(0.1);
    }
  };
  Physics3D::SetLayersCollide(4, 3, false);
  pass();
  EXPECT_THAT(witness.seen, IsEmpty());
  walker.SetLayer(5);
  mist.SetLayer(5);
  pass();
  // A trigger meets other triggers too.
  EXPECT_THAT(witness.seen, ElementsAre("enter Walker", "enter Mist", "stay", "exit Walker", "exit Mist"));
}

TEST_F(Physics3DTest, ARestingBodyFallsThroughALayerThatItBeginsToIgnore) {
  Floor().SetLayer(2);
  Body3D& ball = Ball({0, 1, 0});
  Step(1);
  EXPECT_NEAR(ball.Position().y, 0.5f, 0.05);
  // The ball is at rest on the floor by now. The new rule has to end a contact that exists and set
  // the ball falling, though nothing was moved.
  Physics3D::SetLayersCollide(0, 2, false);
  Step(1);
  EXPECT_LT(ball.Position().y, -3);
  // Layers 0 and 2 meet again in the test of the still trigger, which counts on the pair colliding
  // at its start.
  Physics3D::SetLayersCollide(0, 2, true);
}

TEST_F(Physics3DTest, SwitchingACollider) {
  const Node zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
  const Witness& witness = zone.Add<Witness>();
  // Made far outside and stepped once there before it is moved in: a collider that comes into
  // being inside the zone would not be reported.
  const Node rock = Box("Rock", {20, 0, 0}, {1, 1, 1});
  Witness& rockWitness = rock.Add<Witness>();
  Step(0.1);
  rock.SetPosition({0, 0, 0});
  Step(0.1);
  auto& collider = *rock.Get<Collider3D>();

  // Off and on again within a step has not left.
  collider.SetEnabled(false);
  // Both switches happen before the next step, which compares what touches now with what touched
  // before and finds no change.
  collider.SetEnabled(true);
  Step(0.1);
  EXPECT_THAT(witness.seen, ElementsAre("enter Rock", "stay"));

  // Off reports an exit; on, while it overlaps, an enter.
  collider.SetEnabled(false);
  Step(0.1);
  collider.SetEnabled(true);
  Step(0.1);
  EXPECT_THAT(witness.seen, ElementsAre("enter Rock", "stay", "exit Rock", "enter Rock", "stay"));

  // Solid becomes trigger: two triggers still meet, and go on touching.
  rockWitness.seen.clear();
  // The pair goes on through the change of kind, so the rock hears neither an exit nor a second
  // enter.
  collider.isTrigger = true;
  Step(0.1);
  EXPECT_THAT(rockWitness.seen, ElementsAre("stay"));

  // A destroyed collider hears nothing more; what it touched hears it go.
  rockWitness.seen.clear();
  // This also ends the life of rockWitness and collider, which refer to components of the rock.
  // From here on only the zone's list may be read.
  DestroyNow(rock);
  Step(0.1);
  EXPECT_EQ(witness.seen.back(), "gone");
}

TEST_F(Physics3DTest, WhatComesIntoBeingInsideATriggerIsHeardThereOnlyOnceItHasLeftAndComeBack) {
  const Node door = Box("Door", {0, 0, 0}, {4, 4, 4}, true);
  const Witness& witness = door.Add<Witness>();
  // The step makes the door older than the child. Which of the two was there first decides whether
  // the overlap is reported.
  Step(0.1);
  const Node child = Box("Child", {0, 0, 0}, {1, 1, 1});
  const Witness& childWitness = child.Add<Witness>();
  Step(0.5);
  EXPECT_THAT(witness.seen, IsEmpty());
  EXPECT_THAT(childWitness.seen, IsEmpty());
  child.SetPosition({10, 0, 0});
  Step(0.1);
  // No exit either: an exit is owed only for an enter that was reported.
  EXPECT_THAT(witness.seen, IsEmpty());
  child.SetPosition({0, 0, 0});
  Step(0.1);
  EXPECT_THAT(witness.seen, ElementsAre("enter Child", "stay"));

  // A scene that comes with both, such as a return inside a door, says nothing either.
  const Node both = Node::Create("Both");
  Box("Door2", {0, 0, 30}, {4, 4, 4}, true).SetParent(both).Add<Witness>();
  Box("Child2", {0, 0, 30}, {1, 1, 1}).SetParent(both);
  Step(0.2);
  EXPECT_THAT(both.Find("Door2").Get<Witness>()->seen, IsEmpty());

  // A trigger that comes into being around what was there, such as a strike, is heard at once.
  const Node strike = Node::Create("Strike").SetActive(false);
  strike.SetPosition({0, 0, 0}).Add<BoxCollider3D>(Vec3(2)).isTrigger = true;
  strike.Add<Witness>();
  Step(0.1);
  strike.SetActive(true);
  Step(0.1);
  // The newcomer hears Door although Door is larger and encloses it: what counts is that the
  // strike came later, not which of them surrounds the other.
  EXPECT_THAT(strike.Get<Witness>()->seen, ElementsAre("enter Door", "enter Child", "stay"));
}

// Still triggers are not tested again against still scenery: what they heard of it must still hold as either changes.
TEST_F(Physics3DTest, AStillTriggerOnStillSceneryHearsItUntilEitherChanges) {
  const Node floor = Node::Create("Floor").SetLayer(2);
  floor.Add<MeshCollider3D>(std::vector<Vec3>{{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}},
                            std::vector<uint32_t>{0, 2, 1, 0, 3, 2});
  // The floor must be there a step before the pad, so that the pad is the newcomer and hears it at
  // once.
  Step(0.1);
  const Node pad = Box("Pad", {0, 0, 0}, {4, 4, 4}, true);
  Witness& witness = pad.Add<Witness>();
  Step(0.5);
  EXPECT_THAT(witness.seen, ElementsAre("enter Floor", "stay"));
  // Gives back only what one change brought about. The 0.2 s cover several steps, enough for an
  // enter and the stays after it, and an exit must be followed by silence.
  const auto after = [&](const std::function<void()>& change) {
    witness.seen.clear();
    change();
    Step(0.2);
    return witness.seen;
  };
  // The pad spans y -2 to 2 and the mesh is a flat sheet, so at y = -10 they are well apart.
  EXPECT_THAT(after([&] { floor.SetPosition({0, -10, 0}); }), ElementsAre("exit Floor"));
  EXPECT_THAT(after([&] { floor.SetPosition({0, 0, 0}); }), ElementsAre("enter Floor", "stay"));
  // Nothing moves here. The rule alone must make the step look at this resting pair again.
  EXPECT_THAT(after([&] { Physics3D::SetLayersCollide(0, 2, false); }), ElementsAre("exit Floor"));
  EXPECT_THAT(after([&] { Physics3D::SetLayersCollide(0, 2, true); }), ElementsAre("enter Floor", "stay"));
  EXPECT_THAT(after([&] { floor.Get<Collider3D>()->SetEnabled(false); }), ElementsAre("exit Floor"));
  EXPECT_THAT(after([&] { floor.Get<Collider3D>()->SetEnabled(true); }), ElementsAre("enter Floor", "stay"));
  EXPECT_THAT(after([&] { pad.SetPosition({0, 10, 0}); }), ElementsAre("exit Floor"));
  EXPECT_THAT(after([&] { pad.SetPosition({0, 0, 0}); }), ElementsAre("enter Floor", "stay"));

  // What came into being inside it stays unheard while both stand still, and after it stirs without leaving.
  const Node rock = Box("Rock", {1, 1, 0}, {1, 1, 1});
  // This stay is the floor's. The rock is silent, as it came into being inside the pad.
  EXPECT_THAT(after([] {}), ElementsAre("stay"));
  Step(0.5);
  EXPECT_THAT(after([&] { rock.SetPosition({0.5f, 1, 0}); }), ElementsAre("stay"));
  EXPECT_THAT(after([&] { rock.SetPosition({10, 1, 0}); }), ElementsAre("stay"));
  // The first stay is the floor's, told in the same step before the rock's enter. Having been
  // outside for a while, the rock now counts as coming in.
  EXPECT_THAT(after([&] { rock.SetPosition({0.5f, 1, 0}); }), ElementsAre("stay", "enter Rock", "stay"));
}

TEST_F(Physics3DTest, KinematicGravityAndTimeScaleSwitchesCountFromTheNextStep) {
  Floor();
  Body3D& ball = Ball({0, 5, 0});
  Step(0.3);
  // Free fall for 0.3 s gives about -6 and a drop of about 0.9, so the ball is still well above
  // the floor.
  EXPECT_LT(ball.velocity.y, -4);

  // Kinematic stops the body; back to dynamic, it starts again at rest.
  ball.type = Body3D::Type::Kinematic;
  // The switch is taken up by a step, so the height to compare with is read after one has run.
  Step(0.02);
  const float held = ball.Position().y;
  Step(0.5);
  EXPECT_EQ(ball.Position().y, held);
  EXPECT_EQ(ball.velocity, Vec3(0));
  ball.type = Body3D::Type::Dynamic;
  Step(0.02);
  // One step of gravity from rest gives -0.4. The speed of about -6 from before the switch must
  // not return.
  EXPECT_NEAR(ball.velocity.y, -20 * 0.02, 0.05);

  ball.useGravity = false;
  // Also wipes out the fall gathered so far, so any y speed later would have to come from gravity.
  ball.velocity = {1, 0, 0};
  Step(0.5);
  EXPECT_NEAR(ball.velocity.y, 0, 1e-4);
  EXPECT_NEAR(ball.velocity.x, 1, 1e-3);

  // At time scale 0 nothing moves.
  Time::SetScale(0);
  const Vec3 frozen = ball.Position();
  Step(0.5);
  EXPECT_EQ(ball.Position(), frozen);
  Time::SetScale(1);
}

TEST_F(Physics3DTest, ForcesImpulsesAndBounce) {
  Time::SetFrameRate(50);
  Body3D& ball = Ball({0, 0, 0});
  ball.useGravity = false;
  ball.mass = 2;
  ball.AddForce({100, 0, 0});
  ball.AddImpulse({6, 0, 0});
  Frames(5);
  // The force counts for one step of 0.02 s and adds 100 / 2 * 0.02 = 1 to the impulse's 6 / 2 =
  // 3.
  EXPECT_NEAR(ball.velocity.x, 4, 1e-3);

  Box("Wall", {3, 0, 0}, {1, 4, 4}).Get<Collider3D>()->bounciness = 0.5f;
  // The ball meets the wall's face at x = 2.5 with its centre at 2 and comes back with 4 * 0.5 =
  // 2. The second is long enough for both.
  Step(1);
  EXPECT_NEAR(ball.velocity.x, -2, 0.1);
  ball.drag = 1;
  Step(1);
  EXPECT_NEAR(ball.velocity.x, -2 / std::exp(1.0), 0.05);
}

TEST_F(Physics3DTest, ARacerDrivenByVelocityAndTurnedByCodeStaysUpright) {
  struct Racer : Component {
    // Turns 90 degrees a second by writing the transform each frame, past the body, which has its
    // rotation frozen against contacts.
    void OnUpdate() override { Object().SetRotation({0, static_cast<float>(Time::Now()) * 90, 0}); }
    void OnFixedStep() override {
      const Vec3 forward = WorldRotation(Object()) * Vec3(0, 0, 1);
      // Only the level part is set. The y speed is handed back as it was, or gravity and the bump
      // would have no effect.
      body->velocity = Vec3(forward.x * 10, body->velocity.y, forward.z * 10);
    }
    Ref<Body3D> body;
  };
  Floor();
  // A bump to run over, which would tip a free body.
  Box("Bump", {0, -0.3f, 6}, {40, 1, 1}).SetRotation({45, 0, 0});
  const Node node = Node::Create("Racer").SetPosition({0, 0.1f, 0});
  node.AddChild("Shape").SetPosition({0, 2, 0}).Add<CapsuleCollider3D>(1.0f, 4.0f);
  Body3D& body = node.Add<Body3D>();
  body.freezeRotation = glm::bvec3(true);
  node.Add<Racer>().body = body;
  Step(2);
  EXPECT_NEAR(node.Rotation().x, 0, 1e-3);
  EXPECT_NEAR(node.Rotation().z, 0, 1e-3);
  // Half a turn may read as 180 or -180. The remainder brings the difference into -180 to 180, so
  // both pass.
  EXPECT_NEAR(std::remainder(node.Rotation().y - 180, 360.0f), 0, 3);
  // Half a circle of radius 10 / (pi / 2) about its start's side.
  EXPECT_NEAR(node.Position().x, 2 * 10 / (PI / 2), 1);
  EXPECT_NEAR(node.Position().z, 0, 1);
  EXPECT_NEAR(node.Position().y, 0, 0.1);
}

TEST_F(Physics3DTest, FiguresThatSlideOffTheirLikeCannotStandOnEachOthersHeads) {
  // A frictionless figure dropped on another's head; only where both slide off their like is its fall not held.
  struct Case {
    bool lowerSlides, upperSlides;
    float offset;
    bool held;
  };
  // With one figure sliding the upper one stays up, even off centre. With both sliding it must
  // come down even at offset 0, where the shapes themselves favour no side.
  const Case cases[] = {
      {false, false, 0, true}, {true, false, 0.15f, true}, {true, true, 0, false}, {true, true, 0.3f, false}};
  for (const Case& c : cases) {
    const Node floor = Floor();
    const auto figure = [](Vec3 at, bool slides) {
      const Node node = Node::Create("Figure").SetPosition(at);
      auto& capsule = node.Add<CapsuleCollider3D>(0.9f, 4.0f);
      // Puts the capsule's lowest point at the node's origin, so y = 0 means standing on the floor
      // and the lower figure's head is at 4.
      capsule.center = {0, 2, 0};
      capsule.friction = 0;
      capsule.slidesOffAlike = slides;
      node.Add<Body3D>().freezeRotation = glm::bvec3(true);
      return node;
    };
    const Node lower = figure({0, 0, 0}, c.lowerSlides);
    const Node upper = figure({c.offset, 4.5f, 0}, c.upperSlides);
    // Time enough to fall to the floor.
    Step(0.8);
    const std::string name = fmt::format("{} {} at {}", c.lowerSlides, c.upperSlides, c.offset);
    if (c.held) {
      EXPECT_GT(upper.Position().y, 2) << name;
    } else {
      // On the floor beside the other, not inside it.
      EXPECT_NEAR(upper.Position().y, 0, 0.2f) << name;
      const Vec3 apart = upper.Position() - lower.Position();
      // Two radii of 0.9 make 1.8 between the axes when the figures stand side by side; 1.7 leaves
      // some give.
      EXPECT_GT(glm::length(Vec2(apart.x, apart.z)), 1.7f) << name;
    }
    // Every case builds at the same place, so these must be gone before the next figures are made.
    for (const Node& node : {floor, lower, upper}) Destroy(node);
    Step(0.1);
  }
}

TEST_F(Physics3DTest, MotionIsEvenBetweenStepsAndAHandOrATweenStillPutsTheBody) {
  Time::SetFrameRate(30);
  Body3D& ball = Ball({0, 0, 0});
  ball.useGravity = false;
  ball.velocity = {3, 0, 0};
  // Gets past the first frames, so that there are steps to blend between when measuring begins.
  Frames(2);
  for (int frame = 0; frame < 6; ++frame) {
    const float before = ball.Object().Position().x;
    Frames();
    EXPECT_NEAR(ball.Object().Position().x - before, 0.1, 1e-4);
  }
  // The written pose must replace the blended one for the body too, or the next frame would put
  // the ball back on its old path.
  ball.Object().SetPosition({50, 7, 3}).SetRotation({0, 90, 0});
  Frames();
  EXPECT_NEAR(ball.Object().Position().x, 50, 0.15);
  EXPECT_EQ(ball.Object().Position().y, 7);
  EXPECT_NEAR(ball.Object().Rotation().y, 90, 1e-3);
}

TEST_F(Physics3DTest, MoversCarryWhatStandsOnThemAndPushWhatIsInTheirWay) {
  struct Mover : Component {
    // Two units a second, set in the step itself; the loop's 100 frames at 50 a second make 2 s
    // and so 4 units.
    void OnFixedStep() override { body->MovePosition(body->Position() + Vec3(Time::Delta() * 2, 0, 0)); }
    Ref<Body3D> body;
  };
  const Node platform = Box("Platform", {0, 0, 0}, {4, 1, 4});
  Body3D& body = platform.Add<Body3D>();
  body.type = Body3D::Type::Kinematic;
  platform.Add<Mover>().body = body;
  const Node rider = Box("Rider", {0, 1, 0}, {1, 1, 1});
  rider.Add<Body3D>().freezeRotation = glm::bvec3(true);

  // A collider without a body, moved by its transform, pushes as a kinematic body does.
  Floor().SetPosition({0, -20.5f, 0});
  const Node axe = Box("Axe", {-3, -19, 10}, {1, 2, 1});
  Body3D& target = Ball({0, -19.5f, 10});
  // Without friction the ball is moved by the axe's push and not by rubbing along the floor or the
  // axe.
  target.Object().Get<Collider3D>()->friction = 0;
  Time::SetFrameRate(50);
  for (int i = 0; i < 100; ++i) {
    // A move of 0.05 a frame is 2.5 units a second. The axe touches the ball after 40 frames and
    // ends with its front at 2.45, so a ball it had passed through would still be near 0.
    axe.SetPosition({-3 + i * 0.05f, -19, 10});
    Frames();
  }
  EXPECT_NEAR(platform.Position().x, 4, 0.1);
  EXPECT_NEAR(rider.Position().x, 4, 0.3);
  EXPECT_GT(target.Position().x, 1.5f);
}

TEST_F(Physics3DTest, ADynamicBodyParentedToATurningObjectIsCarriedAndKeepsItsWorldPose) {
  const Node wheel = Node::Create("Wheel").SetPosition({5, 0, 0}).SetRotation({0, 30, 0});
  Body3D& ball = Ball({8, 0, 0});
  ball.useGravity = false;
  Step(0.1);
  const Vec3 before = ball.Object().WorldPosition();
  // Keeping the world pose means that the local one has to undo the wheel's place and its turn of
  // 30 degrees.
  ball.Object().SetParent(wheel, true);
  EXPECT_NEAR(glm::distance(ball.Object().WorldPosition(), before), 0, 1e-4);
  EXPECT_NEAR(glm::angle(WorldRotation(ball.Object())), 0, 1e-3);
  for (int i = 1; i <= 45; ++i) {
    wheel.SetRotation({0, 30 + i * 2.0f, 0});
    Frames();
  }
  // A quarter turn later about y: from (8, 0, 0) round (5, 0, 0) to (5, 0, -3) in a left-handed space.
  Step(0.1);
  EXPECT_NEAR(ball.Object().WorldPosition().x, 5, 0.05);
  EXPECT_NEAR(ball.Object().WorldPosition().z, -3, 0.05);
  const Vec3 carried = ball.Object().WorldPosition();
  const glm::quat turned = WorldRotation(ball.Object());
  ball.Object().SetParent({}, true);
  EXPECT_NEAR(glm::distance(ball.Object().WorldPosition(), carried), 0, 1e-4);
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(std::abs(glm::dot(WorldRotation(ball.Object()), turned)), 1, 1e-5);
  Step(0.1);
  // Once detached, the ball must not keep the motion it was carried with: it had no velocity of
  // its own.
  EXPECT_NEAR(glm::distance(ball.Position(), carried), 0, 1e-3);
}

TEST_F(Physics3DTest, ABodyParentedBelowAKinematicBodyIsCarriedByItsMovesAndTurnsAndLeftWhereItWasOnceDetached) {
  struct Case {
    const char* what;
    Vec3 velocity, degreesPerSecond;
    /// Where the ball, starting at (8, 0, 0), is a second later, and how far it has turned about y.
    Vec3 after;
    float turned;
  };
  const Case cases[] = {
      {"moving", {0, 0, 3}, {0, 0, 0}, {8, 0, 3}, 0},
      {"turning", {0, 0, 0}, {0, 90, 0}, {5, 0, -3}, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The ball rides a seat on a wheel, below the object that the wheel's body moves.
    const Node wheel = Node::Create("Wheel").SetPosition({5, 0, 0});
    wheel.AddChild("Hub").Add<BoxCollider3D>(Vec3(1));
    Body3D& mover = wheel.Add<Body3D>();
    mover.type = Body3D::Type::Kinematic;
    mover.velocity = c.velocity;
    mover.angularVelocity = c.degreesPerSecond;
    const Node seat = wheel.AddChild("Seat").SetPosition({3, 0, 0});
    Body3D& ball = Ball({8, 0, 0});
    ball.useGravity = false;
    const Node node = ball.Object();
    // Parented between steps, while the wheel is shown between two of them.
    Time::SetFrameRate(60);
    // Three frames are 0.05 s, or two and a half steps, so the wheel is shown halfway between two
    // poses when the ball is attached.
    Frames(3);
    const Vec3 wheelFrom = wheel.WorldPosition();
    const glm::quat wheelTurn = WorldRotation(wheel);
    const Vec3 from = node.WorldPosition();
    node.SetParent(seat, true);
    EXPECT_NEAR(glm::distance(node.WorldPosition(), from), 0, 1e-4);
    const glm::quat start = WorldRotation(node);
    Step(1);
    // Measured against the wheel, which is a frame's fraction of a step off its own second.
    const Pose3D wheelMove = WorldPose(wheel) * Pose3D{wheelFrom, wheelTurn}.Inverse();
    const Vec3 expected = wheelMove.Apply(from);
    EXPECT_NEAR(glm::distance(node.WorldPosition(), expected), 0, 0.02);
    EXPECT_NEAR(glm::distance(node.WorldPosition(), c.after), 0, 0.1);
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(start) * WorldRotation(node))), c.turned, 1);

    const Vec3 carried = node.WorldPosition();
    const glm::quat turned = WorldRotation(node);
    node.SetParent({}, true);
    EXPECT_NEAR(glm::distance(node.WorldPosition(), carried), 0, 1e-4);
    EXPECT_NEAR(std::abs(glm::dot(WorldRotation(node), turned)), 1, 1e-5);
    // The wheel keeps on moving or turning during this half second, and the ball must no longer
    // follow.
    Step(0.5);
    EXPECT_NEAR(glm::distance(ball.Position(), carried), 0, 1e-3);
    // Removed at once, since the next case puts its own wheel and ball in the same places.
    DestroyNow(wheel);
    DestroyNow(node);
  }
}

TEST_F(Physics3DTest, ATurningKinematicPlatformCarriesWhatStandsOnItRound) {
  const Node platform = Box("Platform", {0, 0, 0}, {12, 1, 12});
  Body3D& body = platform.Add<Body3D>();
  body.type = Body3D::Type::Kinematic;
  body.angularVelocity = {0, 90, 0};
  const Node rider = Box("Rider", {4, 1, 0}, {1, 1, 1});
  Body3D& riding = rider.Add<Body3D>();
  Time::SetFrameRate(50);
  // Set down on a platform already turning, the rider slips until friction has brought it up to speed.
  Step(1);
  // A positive turn about y takes +x towards -z, so z is negated to make the angle grow as the
  // platform turns.
  const auto round = [&] { return glm::degrees(std::atan2(-riding.Position().z, riding.Position().x)); };
  const auto out = [&] { return glm::length(Vec2(riding.Position().x, riding.Position().z)); };
  // Measured after the slipping, when the rider may have moved outwards from its start at 4.
  const float from = round(), radius = out();
  const glm::quat facing = riding.Rotation();
  Step(1);
  // The angle jumps from 180 to -180; going from 170 to -100 gives -270, which the remainder turns
  // back into 90.
  EXPECT_NEAR(std::remainder(round() - from, 360.0f), 90, 3);
  EXPECT_NEAR(out(), radius, 0.3);
  EXPECT_NEAR(riding.Position().y, 1, 0.05);
  // Friction must also turn the rider about itself, not just bring it round the centre.
  EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(facing) * riding.Rotation())), 90, 3);
}

TEST_F(Physics3DTest, AFastFallDoesNotPassThroughAThinPlatformWhenContinuous) {
  Box("Plank", {0, 0, 0}, {4, 0.1f, 4});
  Body3D& ball = Ball({0, 5, 0}, 0.2f);
  ball.continuous = true;
  // At 400 units a second a step of 0.02 s covers 8, so from y = 5 the ball would be below the
  // plank after one step without ever touching it.
  ball.velocity = {0, -400, 0};
  Step(0.3);
  // The plank's top at 0.05 plus the radius of 0.2.
  EXPECT_NEAR(ball.Position().y, 0.25f, 0.05);
}

TEST_F(Physics3DTest, AMeshsTreeIsMadeAheadOnceForAllItsCollidersAndAMeshGivenLaterIsMadeByTheStep) {
  // A square of 10 by 10 at height y, made of two triangles. The last corner index can be chosen
  // so that it points past the four corners.
  const auto flat = [](float y, uint32_t last = 2) {
    return std::make_shared<const TriangleMesh>(
        TriangleMesh{{{-5, y, -5}, {5, y, -5}, {5, y, 5}, {-5, y, 5}}, {0, 2, 1, 0, 3, last}});
  };
  // The count runs on across tests, so only its growth is compared.
  const size_t madeBefore = Physics3D::TreesMadeInSteps();
  const std::shared_ptr<const TriangleMesh> shared = flat(0);
  auto& low = Node::Create("Low").Add<MeshCollider3D>(shared);
  Node::Create("Wide").SetPosition({40, 1, 0}).SetScale({2, 1, 2}).Add<MeshCollider3D>(shared);
  Node::Create("Own").SetPosition({-40, 0, 0}).Add<MeshCollider3D>(flat(2));
  // A triangle that names a missing corner leaves its mesh out.
  Node::Create("Broken").SetPosition({0, 0, 40}).Add<MeshCollider3D>(flat(0, 9));
  Step(Time::FIXED_STEP);

  EXPECT_EQ(Physics3D::TreesMadeInSteps(), madeBefore);
  // Looks straight down from y = 5 to y = -5 and gives the name and height of what it meets, or
  // nothing.
  const auto down = [](float x, float z) {
    const auto hit = Physics3D::Raycast({x, 5, z}, {0, -1, 0}, 10);
    return hit ? std::optional(std::pair(hit->collider->Object().Name(), hit->point.y)) : std::nullopt;
  };
  using Seen = std::optional<std::pair<std::string, float>>;
  EXPECT_EQ(down(4, 4), Seen({"Low", 0.0f}));
  // The one tree under each collider's own scale.
  EXPECT_EQ(down(49, 9), Seen({"Wide", 1.0f}));
  EXPECT_EQ(down(-36, 4), Seen({"Own", 2.0f}));
  // Own spans x -45 to -35. At twice the size, as Wide has it, this ray would hit.
  EXPECT_EQ(down(-32, 0), std::nullopt);
  EXPECT_EQ(down(0, 40), std::nullopt);

  // A mesh given after the collider was made is made when the step first meets it.
  low.mesh = flat(3);
  Step(Time::FIXED_STEP);
  EXPECT_EQ(Physics3D::TreesMadeInSteps(), madeBefore + 1);
  EXPECT_EQ(down(4, 4), Seen({"Low", 3.0f}));
  // Low was given another mesh; the one it shared must stay as it was for Wide.
  EXPECT_EQ(down(49, 9), Seen({"Wide", 1.0f}));
}

TEST_F(Physics3DTest, QuestionsSeeTheWorldAsItIsNow) {
  const Node mist = Box("Mist", {0, 0, 2}, {1, 1, 1}, true);
  const Node wall = Box("Wall", {0, 0, 5}, {4, 4, 1}).SetLayer(6);
  const auto ray = Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 10);
  ASSERT_TRUE(ray);
  EXPECT_EQ(ray->collider->Object(), mist);
  const auto solid = Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 10, {.triggers = false});
  ASSERT_TRUE(solid);
  EXPECT_NEAR(solid->distance, 4.5, 1e-3);
  EXPECT_NEAR(solid->normal.z, -1, 1e-3);
  EXPECT_FALSE(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 10, {.layers = 1 << 7}));
  // The wall's face is at z = 4.5, just out of reach of a ray of length 4.
  EXPECT_FALSE(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 4, {.triggers = false}));

  // The sphere spans z 1.5 to 5.5 and meets both boxes; with a radius of 0.3 it fits in the gap
  // between 2.5 and 4.5.
  EXPECT_EQ(Physics3D::OverlapSphere({0, 0, 3.5f}, 2).size(), 2u);
  EXPECT_EQ(Physics3D::OverlapSphere({0, 0, 3.5f}, 2, {.triggers = false}).size(), 1u);
  EXPECT_THAT(Physics3D::OverlapSphere({0, 0, 3.5f}, 0.3f), IsEmpty());

  const auto sphere = Physics3D::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 10, {.triggers = false});
  ASSERT_TRUE(sphere);
  // The distance is how far the centre travels: contact comes a radius of 0.5 before the face at
  // 4.5.
  EXPECT_NEAR(sphere->distance, 4, 0.02);
  EXPECT_NEAR(sphere->normal.z, -1, 1e-3);
  const auto capsule = Physics3D::CapsuleCast({-3, -1, 0}, {-3, 1, 0}, 0.5f, {1, 0, 0}, 10, {.triggers = false});
  // Moving along x at z = 0 the capsule reaches z = 0.5 at most and passes in front of the wall.
  EXPECT_FALSE(capsule);
  const auto down = Physics3D::CapsuleCast({0, 5, 5}, {0, 7, 5}, 0.5f, {0, -1, 0}, 10);
  ASSERT_TRUE(down);
  // The capsule's lowest point starts at 5 - 0.5 = 4.5 and the wall's top is at 2.
  EXPECT_NEAR(down->distance, 2.5, 0.02);
  EXPECT_NEAR(wall.Get<Collider3D>()->WorldBounds().max.y, 2, 1e-4);

  wall.SetScale(0);
  EXPECT_FALSE(Physics3D::Raycast({0, 0, 0}, {0, 0, 1}, 10, {.triggers = false}));
}

TEST_F(Physics3DTest, ABodyOnAPersistentObjectLivesOnAndMeetsTheNextScenesColliders) {
  Body3D* ball = nullptr;
  Show([&](Node root) {
    root.AddChild("Floor").SetPosition({0, -0.5f, 0}).Add<BoxCollider3D>(Vec3(10, 1, 10));
    const Node racer = root.AddChild("Racer").SetPosition({0, 2, 0});
    racer.Add<SphereCollider3D>(0.5f);
    ball = &racer.Add<Body3D>();
  });
  // Taken from the body before the scene changes; the node is then used to tell whether the object
  // is still alive.
  const Node racer = ball->Object();
  // Must come before the next Show, or the racer would go with the scene it was built in.
  racer.MakePersistent();
  Step(1);
  EXPECT_NEAR(racer.Position().y, 0.5f, 0.05);
  Show(
      [](Node root) {
        root.AddChild("Lower").SetPosition({0, -5.5f, 0}).Add<BoxCollider3D>(Vec3(10, 1, 10));
      },
      "Next");
  Step(2);
  ASSERT_TRUE(racer);
  // The old floor has to be gone for the ball to fall the 5 units, and the new one ends at y = -5,
  // which the radius of 0.5 brings to -4.5.
  EXPECT_NEAR(racer.Position().y, -4.5f, 0.05);
}

}  // namespace
