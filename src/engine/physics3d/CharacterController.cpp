/*
 * Moves an upright capsule by sweeping it through the 3D world instead of letting forces act on
 * it. `Move` first rides along with the ground of the last call, then syncs the world and pushes
 * itself out of overlaps. It then tries to go up, sideways and down, and a second time without the
 * step's lift if that ended badly. The ground and its pose are kept at the end, because the next
 * call measures the ride from them.
 */
#include "engine/physics3d/CharacterController.h"

#include "engine/core/Time.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace Engine {
namespace {

constexpr int SLIDES = 4;
constexpr int RECOVERIES = 4;
constexpr float TINY = 1e-5f;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

Collider3D::Shape CharacterController::GetShape() const {
  return {.kind = Shape::Kind::Capsule, .radius = radius, .height = height, .axis = 1};
}

Vec3 CharacterController::Middle() const { return Object().ToWorld(center); }

// A capsule's cross-section is round, so the wider level scale counts: radius 0.5 under x = 2 and
// z = 3 gives 1.5.
float CharacterController::Radius() const {
  const Vec3 scale = glm::abs(Object().WorldScale());
  return std::abs(radius) * std::max(scale.x, scale.z);
}

// Half of the straight part between the round ends: height 2 and radius 0.5 give 0.5, which is
// doubled for Bullet. A height below the diameter gives 0, a plain sphere.
float CharacterController::HalfLength() const {
  return std::max(0.0f, std::abs(height) * std::abs(Object().WorldScale().y) / 2 - Radius());
}

CharacterController::Flags CharacterController::Move(Vec3 motion) {
  if (!IsLive()) return {};
  const Node node = Object();
  PhysicsWorld3D& world = PhysicsWorld3D::Get();

  // Ride what it stood on: as that moved or turned since, so does the controller, and it turns only about the upright.
  if (ground_ && ground_->IsLive() && ground_->Object().WorldMatrix() != groundPose_) {
    // What the ground did since the last move: undo its old matrix, then apply the new one.
    const Mat4 change = ground_->Object().WorldMatrix() * glm::inverse(groundPose_);
    node.SetWorldPosition(Vec3(change * Vec4(node.WorldPosition(), 1)));
    // Only the level part of where the forward axis lands counts, so a tilting platform does not
    // tip the figure. If hardly any is left, it does not turn.
    const Vec3 forward = Flat(Vec3(change * Vec4(0, 0, 1, 0)));
    const float yaw = glm::length(forward) > TINY ? std::atan2(forward.x, forward.z) : 0;
    if (yaw != 0) SetWorldRotation(node, glm::angleAxis(yaw, Vec3(0, 1, 0)) * WorldRotation(node));
  }
  world.Sync();

  const float r = Radius();
  const btCapsuleShape capsule(r, 2 * HalfLength());
  const int layer = node.Layer();
  const auto counts = [&](const Collider3D& other) {
    return &other != this && !other.isTrigger && !other.Object().IsInside(node) &&
           Physics3D::LayersCollide(layer, other.Object().Layer());
  };
  const Vec3 start = Middle();
  Vec3 position = start;

  if (enableOverlapRecovery) {
    for (int round = 0; round < RECOVERIES; ++round) {
      Vec3 push(0);
      for (const auto& [serial, entry] : world.Overlapping(capsule, {position})) {
        if (counts(*entry.first) && glm::length(entry.second) > glm::length(push)) push = entry.second;
      }
      if (glm::length(push) < TINY) break;
      // Half a skin more than needed, so that the next check begins clear: a push of 0.2 with a
      // skin of 0.05 moves it 0.225. Each round follows only the deepest overlap.
      position += push + Normalized(push) * (skinWidth / 2);
    }
  }

  Flags flags;
  // An upward normal has y = 1 and a 45 degree slope about 0.707. The small allowance keeps
  // rounding from refusing a slope right at the limit.
  const float walkable = std::cos(glm::radians(slopeLimit)) - 1e-4f;
  const auto note = [&](Vec3 normal) {
    if (normal.y >= walkable) {
      flags.below = true;
    } else if (normal.y < -0.5f) {
      flags.above = true;
    } else {
      flags.sides = true;
    }
  };
  // Goes as far as it can, short of what stops it by the skin.
  const auto travel = [&](Vec3& from, Vec3 delta) -> std::optional<Physics3D::Hit> {
    const float length = glm::length(delta);
    if (length < TINY) return {};
    const Vec3 way = delta / length;
    // What it is already leaving does not hold it back.
    const auto accept = [&](const Collider3D& other, const Physics3D::Hit& hit) {
      return counts(other) && glm::dot(hit.normal, way) < 0;
    };
    auto hit = world.Sweep(capsule, {from}, from + delta, accept);
    if (!hit) {
      from += delta;
      return {};
    }
    // The caller gets the shortened distance, which is how far it really went: a hit at 1 with a
    // skin of 0.05 moves it 0.95. Within the skin it stays put.
    hit->distance = std::max(0.0f, hit->distance - skinWidth);
    from += way * hit->distance;
    return hit;
  };
  // Slides along what it meets; up walkable slopes when `climbs`, otherwise level along walls.
  const auto slide = [&](Vec3& from, Vec3 delta, bool climbs) {
    for (int round = 0; round < SLIDES && glm::length(delta) > TINY; ++round) {
      const float length = glm::length(delta);
      const auto hit = travel(from, delta);
      if (!hit) return;
      note(hit->normal);
      // What is left to go: a move of 2 stopped after 0.5 keeps three quarters, 1.5.
      const Vec3 rest = delta * (1 - hit->distance / length);
      const Vec3 normal = hit->normal;
      if (climbs && normal.y >= walkable) {
        // Turned along the slope at full length, so walking uphill does not slow it down.
        delta = Normalized(rest - normal * glm::dot(rest, normal)) * glm::length(rest);
      } else {
        const Vec3 wall = Normalized(Flat(normal));
        delta = wall == Vec3(0) ? rest - normal * glm::dot(rest, normal) : rest - wall * glm::dot(rest, wall);
        if (!climbs) delta.y = std::min(delta.y, rest.y);
      }
    }
  };

  const Vec3 sideways = Flat(motion);
  const float rise = std::max(motion.y, 0.0f);
  const float fall = std::max(-motion.y, 0.0f);
  const bool wasGrounded = grounded_;
  struct Outcome {
    Vec3 position;
    Flags flags;
    std::optional<Physics3D::Hit> ground;
  };
  const auto attempt = [&](float lift) {
    flags = {};
    Vec3 at = position;
    if (const auto hit = travel(at, Vec3(0, rise + lift, 0))) note(hit->normal);
    // How much of the lift was really gained. Under a ceiling that leaves 0.2 of a 0.3 lift, only
    // 0.2 is taken back on the way down.
    const float lifted = std::max(0.0f, at.y - position.y - rise);
    slide(at, sideways, true);
    // Down again, by the lift, the fall, and on the ground by enough to follow a slope or a step down.
    const float snap = wasGrounded && motion.y <= 0
                           ? std::max(stepOffset, glm::length(sideways) * std::tan(glm::radians(slopeLimit)))
                           : 0;
    const float drop = lifted + fall;
    Vec3 low = at;
    // The snap only reaches for ground. If nothing walkable is found, `low` is dropped unless a
    // steep slope lies within `drop`, so walking off a ledge does not pull it down by the snap.
    const auto hit = travel(low, Vec3(0, -(drop + snap + skinWidth), 0));
    std::optional<Physics3D::Hit> ground;
    if (hit && hit->normal.y >= walkable) {
      // The skin's own gap counts as standing.
      at = low;
      ground = hit;
      flags.below = true;
    } else if (hit && hit->distance < drop) {
      // Down a slope too steep to stand on.
      at = low;
      note(hit->normal);
      slide(at, Vec3(0, -(drop - hit->distance), 0), false);
    } else {
      slide(at, Vec3(0, -drop, 0), false);
    }
    return Outcome{at, flags, ground};
  };

  Outcome outcome = attempt(glm::length(sideways) > TINY ? stepOffset : 0);
  // A step's lift must not carry it up a slope that it cannot walk.
  if (!outcome.ground && outcome.position.y > position.y + rise + TINY && glm::length(sideways) > TINY) {
    // Starts from the same `position`, since an attempt moves only its own copy and resets the
    // flags.
    outcome = attempt(0);
  }

  flags_ = outcome.flags;
  grounded_ = outcome.ground.has_value();
  ground_ = outcome.ground ? outcome.ground->collider : Ref<Collider3D>();
  // Added as a displacement, because the sweeps move the capsule's middle, which may lie away from
  // the object's origin.
  node.SetWorldPosition(node.WorldPosition() + (outcome.position - start));
  if (ground_) groundPose_ = ground_->Object().WorldMatrix();
  // Leaves out the ride on the ground, as `start` is taken after it, but includes the push out of
  // overlaps. A frame that takes no time gives 0.
  velocity_ = Time::Delta() > 0 ? (outcome.position - start) / Time::Delta() : Vec3(0);
  return flags_;
}

}  // namespace Engine
