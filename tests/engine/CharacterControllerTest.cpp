/*
 * Moves a character over boxes, triangles and a platform, and checks where it ends up and what a
 * trigger reports. Figure builds a controller with a Walker, which turns heading, speed and jump
 * into one Move per fixed step; tests set those fields, let time pass with Step and read the
 * position. The counters groundedSteps and steps are reset together, so equal counts mean ground
 * contact after every move since then.
 */
#include "engine/core/Time.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Physics3D.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Walks as the world's avatar does, on every fixed step: a heading at a speed, gravity, and a jump when asked.
struct Walker : Component {
  void OnFixedStep() override {
    const float dt = Time::Delta();
    if (!controller->IsGrounded()) velocityY += GRAVITY * dt;
    // On the ground the fall speed does not build up but is held at -2, which keeps a slight push
    // downwards for the next move.
    if (controller->IsGrounded() && velocityY < 0) velocityY = -2;
    // The speed follows from v * v = 2 * g * h: a height of 6.5 gives the root of 715, about 26.7.
    // The exchange is reached only on the ground, so a jump asked for in the air waits for the
    // landing.
    if (controller->IsGrounded() && std::exchange(jump, false)) velocityY = std::sqrt(jumpHeight * -2 * GRAVITY);
    controller->Move(heading * speed * dt + Vec3(0, velocityY * dt, 0));
    peak = std::max(peak, Object().Position().y);
    groundedSteps += controller->IsGrounded();
    ++steps;
  }

  static constexpr float GRAVITY = -55;
  Ref<CharacterController> controller;
  Vec3 heading{0};
  float speed = 50;
  float velocityY = 0;
  float jumpHeight = 6.5f;
  bool jump = false;
  float peak = -1e9f;
  int groundedSteps = 0;
  int steps = 0;
};

struct Witness : Component, TriggerHandler3D {
  void OnTriggerEnter(Collider3D& other) override { seen.push_back("enter " + other.Object().Name()); }
  // The reference is empty once the other collider no longer exists, so it has to be tested before
  // its name is read.
  void OnTriggerExit(Ref<Collider3D> other) override {
    seen.push_back(other ? "exit " + other->Object().Name() : "gone");
  }
  std::vector<std::string> seen;
};

class CharacterControllerTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Time::SetFrameRate(50);
  }

  static Node Box(const char* name, Vec3 position, Vec3 size, Vec3 rotation = Vec3(0)) {
    const Node node = Node::Create(name).SetPosition(position).SetRotation(rotation);
    node.Add<BoxCollider3D>(size);
    return node;
  }
  /// A figure about 4 units tall, its object at its feet.
  static Walker& Figure(Vec3 feet) {
    const Node node = Node::Create("Avatar").SetPosition(feet);
    auto& controller = node.Add<CharacterController>();
    controller.radius = 1;
    controller.height = 4;
    controller.center = {0, 2, 0};
    controller.stepOffset = 0.8f;
    Walker& walker = node.Add<Walker>();
    walker.controller = controller;
    return walker;
  }
  static Node Ground() { return Box("Ground", {0, -1, 0}, {400, 2, 400}); }
};

TEST_F(CharacterControllerTest, StandsWalksJumpsAndSlidesAlongWalls) {
  Ground();
  Walker& walker = Figure({0, 3, 0});
  const Node avatar = walker.Object();
  Step(1);
  EXPECT_TRUE(walker.controller->IsGrounded());
  EXPECT_NEAR(avatar.Position().y, 0, 0.1);

  walker.heading = {0, 0, 1};
  Step(1);
  EXPECT_NEAR(avatar.Position().z, 50, 0.5);
  EXPECT_NEAR(walker.controller->Velocity().z, 50, 0.5);

  // A jump of 6.5, and one of 30 as the boosts give.
  for (const float height : {6.5f, 30.0f}) {
    walker.heading = Vec3(0);
    walker.jumpHeight = height;
    walker.peak = -1e9f;
    walker.jump = true;
    // The jump of 30 starts at about 57.4 and lasts about 2.1 s, so 3 s include the landing.
    Step(3);
    EXPECT_NEAR(walker.peak, height, height * 0.05f);
    EXPECT_TRUE(walker.controller->IsGrounded());
  }

  // Into a wall at an angle: it goes on along the wall, and stays out of it.
  Box("Wall", {0, 5, 80}, {200, 10, 2});
  avatar.SetPosition({0, 0, 70});
  walker.heading = glm::normalize(Vec3(1, 0, 1));
  Step(1);
  // The wall's near face is at 80 - 1 = 79, and with a radius of 1 the centre stops at about 78.
  // The lower bound below shows that it did reach the wall.
  EXPECT_LT(avatar.Position().z, 79 - 1 + 0.01f);
  EXPECT_GT(avatar.Position().z, 77.5f);
  EXPECT_GT(avatar.Position().x, 25);
  EXPECT_TRUE(walker.controller->LastFlags().sides);
}

TEST_F(CharacterControllerTest, WalksUpSlopesItMayClimbKeepsToThemGoingDownAndCannotClimbSteeperOnes) {
  Ground();
  // 30 degrees, rising from z = 10 towards +z: a left-handed turn about x tips the far side up.
  Box("Ramp", {0, 0, 12}, {20, 2, 60}, {-30, 0, 0});
  Box("Cliff", {60, 0, 12}, {20, 2, 60}, {-60, 0, 0});
  Walker& walker = Figure({0, 0, 0});
  const Node avatar = walker.Object();
  walker.speed = 20;
  walker.heading = {0, 0, 1};
  Step(1);
  // The first second, with the change from floor to ramp, is left out of the count.
  walker.groundedSteps = walker.steps = 0;
  Step(0.7);
  // 1.7 s at a speed of 20 lead to z = 34, which is 24 past the ramp's foot, so the height is
  // about 13.9. This holds only if the slope does not slow the forward motion.
  EXPECT_NEAR(avatar.Position().y, 24 * std::tan(glm::radians(30.0f)), 0.5);
  EXPECT_EQ(walker.groundedSteps, walker.steps);

  // Down again at full speed, on the ground at every step.
  walker.heading = {0, 0, -1};
  walker.speed = 50;
  walker.groundedSteps = walker.steps = 0;
  // At this speed the ramp drops by about 29 units a second, far more than the 2 that Walker
  // pushes down, so the controller itself has to keep to the ground. The 15 units covered end at z
  // = 19, still on the ramp.
  Step(0.3);
  EXPECT_EQ(walker.groundedSteps, walker.steps);

  avatar.SetPosition({60, 0, 0});
  walker.heading = {0, 0, 1};
  walker.speed = 20;
  Step(3);
  EXPECT_LT(avatar.Position().y, 3);
}

TEST_F(CharacterControllerTest, WalksOnAModelsTriangles) {
  // A floor from z = -10 to 10, then a ramp rising 10 over the next 20, then a landing: as a model would hand them.
  const std::vector<Vec3> corners{{-10, 0, -10}, {10, 0, -10},  {10, 0, 10},  {-10, 0, 10},
                                  {10, 10, 30},  {-10, 10, 30}, {10, 10, 50}, {-10, 10, 50}};
  // The triangles are all wound so that the cross product of their edges points upwards: 0, 3, 2
  // gives (0, 400, 0). Floor, ramp and landing share corners, so there are no gaps between them.
  Node::Create("Plaza").Add<MeshCollider3D>(
      corners, std::vector<uint32_t>{0, 3, 2, 0, 2, 1, 3, 5, 4, 3, 4, 2, 5, 7, 6, 5, 6, 4});
  Walker& walker = Figure({0, 2, 0});
  walker.speed = 20;
  Step(0.5);
  EXPECT_TRUE(walker.controller->IsGrounded());
  EXPECT_NEAR(walker.Object().Position().y, 0, 0.1);
  walker.heading = {0, 0, 1};
  walker.groundedSteps = walker.steps = 0;
  Step(2);
  EXPECT_EQ(walker.groundedSteps, walker.steps);
  EXPECT_NEAR(walker.Object().Position().y, 10, 0.1);
  EXPECT_GT(walker.Object().Position().z, 35);
}

TEST_F(CharacterControllerTest, StepsUpWhatIsLowerThanItsStepAndNotWhatIsHigher) {
  Ground();
  // The tops lie at 0.7 and 1.2, on either side of the step offset of 0.8.
  Box("Step", {0, 0.35f, 20}, {10, 0.7f, 10});
  Box("Ledge", {30, 0.6f, 20}, {10, 1.2f, 10});
  Walker& walker = Figure({0, 0, 10});
  walker.speed = 20;
  walker.heading = {0, 0, 1};
  Step(0.4);
  EXPECT_NEAR(walker.Object().Position().y, 0.7f, 0.1);
  EXPECT_TRUE(walker.controller->IsGrounded());

  walker.Object().SetPosition({30, 0, 10});
  Step(0.8);
  EXPECT_NEAR(walker.Object().Position().y, 0, 0.1);
  // The ledge's face is at 20 - 5 = 15, so with a radius of 1 the walk ends at about 14, not at
  // 26.
  EXPECT_LT(walker.Object().Position().z, 14.1f);
}

TEST_F(CharacterControllerTest, RidesAPlatformThatMovesTurnsRisesAndSinks) {
  struct Platform : Component {
    void OnUpdate() override {
      const float t = static_cast<float>(Time::Now());
      Object().SetPosition(Vec3(t * 5, t < 2 ? t * 5 : 20 - t * 5, 0)).SetRotation({0, t * 45, 0});
    }
  };
  const Node platform = Box("Platform", {0, 0, 0}, {12, 1, 12});
  platform.Add<Platform>();
  Walker& walker = Figure({0, 0.5f, 0});
  const Node avatar = walker.Object();
  Step(1);
  // Place and turn are taken relative to the platform. A rider keeps both while the platform moves
  // on for 2 s, which is 10 along x and 90 degrees of turn, with the change from rising to sinking
  // in between.
  const Vec3 local = platform.ToLocal(avatar.WorldPosition());
  const float turn = avatar.Rotation().y - platform.Rotation().y;
  Step(2);
  EXPECT_TRUE(walker.controller->IsGrounded());
  EXPECT_NEAR(glm::distance(platform.ToLocal(avatar.WorldPosition()), local), 0, 0.3);
  // The remainder brings the difference into the range from -180 to 180, so that 359.5 counts as
  // -0.5.
  EXPECT_NEAR(std::remainder(avatar.Rotation().y - platform.Rotation().y - turn, 360.0f), 0, 1);
}

TEST_F(CharacterControllerTest, RecoversFromOverlapUnlessThatIsOff) {
  Ground();
  Walker& walker = Figure({0, 0, 0});
  Step(0.2);
  const Node block = Box("Block", {1.5f, 2, 0}, {2, 4, 2});
  Step(0.2);
  // The block begins at x = 0.5 and the figure reached to 1, so undoing the overlap of 0.5 puts
  // its centre at -0.5.
  EXPECT_NEAR(walker.Object().Position().x, -0.5f, 0.05);

  walker.controller->enableOverlapRecovery = false;
  walker.Object().SetPosition({1.5f, 0, 3});
  block.SetPosition({1.5f, 2, 3});
  Step(0.2);
  EXPECT_NEAR(walker.Object().Position().x, 1.5f, 0.05);
}

TEST_F(CharacterControllerTest, TriggersHearItAfterMovesAndTeleportsButNotAfterATogglingOrASpawnInside) {
  Ground();
  const Node door = Node::Create("Door").SetPosition({0, 2, 20});
  door.Add<BoxCollider3D>(Vec3(6, 4, 2)).isTrigger = true;
  Witness& witness = door.Add<Witness>();

  // Spawned inside: nothing until it has left and come back.
  Walker& walker = Figure({0, 0, 20});
  const Node avatar = walker.Object();
  Step(0.5);
  EXPECT_THAT(witness.seen, IsEmpty());
  walker.heading = {0, 0, 1};
  Step(0.5);
  walker.heading = {0, 0, -1};
  Step(1);
  // Walking out after the spawn added no exit, as no enter had gone before; only the way back
  // through the door is reported.
  EXPECT_THAT(witness.seen, ElementsAre("enter Avatar", "exit Avatar"));

  // A teleport by transform, with the collider switched off and on around it as the replication does.
  walker.heading = Vec3(0);
  auto& controller = *walker.controller;
  controller.SetEnabled(false);
  avatar.SetPosition({0, 0, 20});
  controller.SetEnabled(true);
  Step(0.1);
  EXPECT_THAT(witness.seen, ElementsAre("enter Avatar", "exit Avatar", "enter Avatar"));
  // Off and on again with no step in between must give neither an exit nor a second enter.
  controller.SetEnabled(false);
  controller.SetEnabled(true);
  Step(0.1);
  EXPECT_EQ(witness.seen.size(), 3u);

  // Switched off, it goes nowhere, and leaves.
  controller.SetEnabled(false);
  walker.heading = {0, 0, 1};
  Step(0.2);
  EXPECT_NEAR(avatar.Position().z, 20, 1e-4);
  // Unlike the quick toggle, staying off while steps pass counts as leaving.
  EXPECT_EQ(witness.seen.back(), "exit Avatar");
}

}  // namespace
