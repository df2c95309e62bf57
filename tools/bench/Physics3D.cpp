/*
 * Times fixed physics steps over one scene that mixes a triangle floor, box platforms, trigger
 * boxes, dynamic bodies and a character controller. Physics3D() builds it all below a single
 * "Course" node, runs one step ahead of the measurement and then has Measure repeat that same
 * step. Racer and Walker steer from the clock in OnFixedStep, so the bodies keep moving and
 * meeting new colliders while the samples are taken. Destroying the course node at the end takes
 * everything built here with it.
 */
#include "engine/physics3d/Physics3D.h"
#include "Bench.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics3d/CharacterController.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int PLATFORMS = 400;
constexpr int TRIGGERS = 40;
constexpr int RACERS = 5;
/// A floor of 100 x 100 squares: 20,000 triangles.
constexpr int FLOOR_SQUARES = 100;

struct Racer : Component {
  void OnFixedStep() override {
    // The probe sits at the racer's feet, where its own capsule also reaches, so one hit means
    // open air and it takes a second hit to count as ground. Triggers are left out so that a
    // marker box never does.
    const auto ground = Physics3D::OverlapSphere(Object().Position(), 0.5f, {.triggers = false});
    const Vec3 forward = WorldRotation(Object()) * Vec3(0, 0, 1);
    // Only the horizontal speed is replaced. The vertical speed carries over from the body, so
    // gravity and the hop of 8 build on what the last step left.
    body->velocity = Vec3(forward.x * 20, body->velocity.y + (ground.size() > 1 ? 8.0f : 0.0f), forward.z * 20);
    Object().SetRotation({0, static_cast<float>(Time::Now()) * 40 + offset, 0});
  }
  Ref<Body3D> body;
  float offset = 0;
};

struct Walker : Component {
  void OnFixedStep() override {
    // On the ground the speed stays at a small downward value instead of growing, so Move still
    // presses the figure onto the floor. In the air it gains 55 a second.
    velocityY = controller->IsGrounded() ? -2 : velocityY - 55 * Time::Delta();
    const float turn = static_cast<float>(Time::Now());
    // The direction has length 1 and turns one radian a second, so at speed 50 the path is a
    // circle of radius 50. Delta turns the speed into the displacement for this step.
    controller->Move((Vec3(std::sin(turn), 0, std::cos(turn)) * 50.0f + Vec3(0, velocityY, 0)) * Time::Delta());
  }
  Ref<CharacterController> controller;
  float velocityY = 0;
};

std::shared_ptr<const TriangleMesh> Floor() {
  auto mesh = std::make_shared<TriangleMesh>();
  for (int z = 0; z <= FLOOR_SQUARES; ++z) {
    for (int x = 0; x <= FLOOR_SQUARES; ++x) {
      mesh->vertices.emplace_back(x * 4 - 200, std::sin(x * 0.3f) * std::cos(z * 0.2f), z * 4 - 200);
    }
  }
  for (int z = 0; z < FLOOR_SQUARES; ++z) {
    for (int x = 0; x < FLOOR_SQUARES; ++x) {
      // A row holds 101 vertices, one more than its squares. For x = 2, z = 1 the corner is 103,
      // and the triangles are 103, 204, 205 and 103, 205, 104, which share a diagonal and wind the
      // same way.
      const auto corner = static_cast<uint32_t>(z * (FLOOR_SQUARES + 1) + x);
      const uint32_t row = FLOOR_SQUARES + 1;
      mesh->indices.insert(mesh->indices.end(),
                           {corner, corner + row, corner + row + 1, corner, corner + row + 1, corner + 1});
    }
  }
  return mesh;
}

}  // namespace

void Physics3D(Runtime& runtime) {
  Engine::Physics3D::gravity = {0, -50, 0};
  const Node world = Node::Create("Course");
  world.AddChild("Floor").Add<MeshCollider3D>(Floor());
  for (int i = 0; i < PLATFORMS; ++i) {
    const Vec3 at(Random::Range(-190.0f, 190.0f), Random::Range(2.0f, 30.0f), Random::Range(-190.0f, 190.0f));
    world.AddChild("Platform")
        .SetPosition(at)
        .SetRotation({0, Random::Range(0.0f, 90.0f), 0})
        .Add<BoxCollider3D>(Vec3(8, 1, 8));
  }
  for (int i = 0; i < TRIGGERS; ++i) {
    const Vec3 at(Random::Range(-190.0f, 190.0f), 2, Random::Range(-190.0f, 190.0f));
    world.AddChild("Marker").SetPosition(at).Add<BoxCollider3D>(Vec3(6, 4, 6)).isTrigger = true;
  }
  for (int i = 0; i < RACERS; ++i) {
    const Node racer = world.AddChild("Racer").SetPosition({i * 6.0f - 12, 3, 0});
    // The capsule hangs on a child raised by 2, which leaves the racer's own position at its feet,
    // where OnFixedStep looks for ground.
    racer.AddChild("Shape").SetPosition({0, 2, 0}).Add<CapsuleCollider3D>(1.0f, 4.0f);
    auto& body = racer.Add<Body3D>();
    body.freezeRotation = glm::bvec3(true);
    auto& driver = racer.Add<Racer>();
    driver.body = body;
    driver.offset = i * 70.0f;
  }
  const Node avatar = world.AddChild("Avatar").SetPosition({0, 3, 20});
  auto& controller = avatar.Add<CharacterController>();
  controller.radius = 1;
  controller.height = 4;
  controller.center = {0, 2, 0};
  controller.stepOffset = 0.8f;
  avatar.Add<Walker>().controller = controller;

  runtime.Step(Time::FIXED_STEP);
  Measure("a fixed step of a course: 20,000 triangles, 400 platforms, 40 triggers, 5 racers, a walking figure", 500,
          [&] { runtime.Step(Time::FIXED_STEP); });
  DestroyNow(world);
}

}  // namespace Bench
