/*
 * Answers questions about the 3D world and drives its steps, mostly by handing them on to
 * PhysicsWorld3D. Casts and overlaps first check that something lives, then sync the solver with
 * the scene, and filter what it finds by layer and trigger. The table of ignored layers is the
 * only state held here, and the solver reads it through LayersCollide whenever shapes may meet.
 */
#include "engine/physics3d/Physics3D.h"

#include <array>

#include "engine/physics3d/PhysicsWorld3D.h"

namespace Engine {
namespace {

/// For each layer, a bit for every layer that it passes through.
std::array<uint32_t, 32> ignored;

bool Passes(const Collider3D& collider, Physics3D::Filter filter) {
  return (filter.layers >> collider.Object().Layer() & 1) && (filter.triggers || !collider.isTrigger);
}

/// With no body or collider, every question has an empty answer, and the solver need not be made to give it.
bool NothingLives() {
  // A world that is already made counts as living even when empty, so it still steps after its
  // last collider has gone and can report the exits.
  return !PhysicsWorld3D::IsMade() && Roster<Collider3D>::Live().empty() && Roster<Body3D>::Live().empty();
}

PhysicsWorld3D::Accept Passing(Physics3D::Filter filter) {
  return [filter](const Collider3D& collider, const Physics3D::Hit&) { return Passes(collider, filter); };
}

}  // namespace

void Physics3D::SetLayersCollide(int a, int b, bool collide) {
  if (collide == LayersCollide(a, b)) return;
  // The early return proves that the bit must change, so flipping is enough. Layers 2 and 5 flip
  // bit 5 of entry 2 and bit 2 of entry 5; a layer paired with itself is flipped once, as a second
  // flip would undo the first.
  ignored.at(a) ^= 1u << b;
  if (a != b) ignored.at(b) ^= 1u << a;
  PhysicsWorld3D::Get().Refilter();
}

bool Physics3D::LayersCollide(int a, int b) { return !(ignored.at(a) >> b & 1); }

std::optional<Physics3D::Hit> Physics3D::Raycast(Vec3 origin, Vec3 direction, float distance, Filter filter) {
  if (NothingLives()) return {};
  return PhysicsWorld3D::Get().Raycast(origin, direction, distance, Passing(filter));
}

std::vector<Ref<Collider3D>> Physics3D::OverlapSphere(Vec3 center, float radius, Filter filter) {
  if (NothingLives()) return {};
  const btSphereShape sphere(radius);
  // Overlapping reads the solver as it stands, so moves made since the last step must be brought
  // in first.
  PhysicsWorld3D::Get().Sync();
  std::vector<Ref<Collider3D>> found;
  for (const auto& [serial, entry] : PhysicsWorld3D::Get().Overlapping(sphere, {center})) {
    if (Passes(*entry.first, filter)) found.emplace_back(entry.first);
  }
  return found;
}

std::optional<Physics3D::Hit> Physics3D::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                                    Filter filter) {
  const btSphereShape sphere(radius);
  const Vec3 way = Normalized(direction);
  if (way == Vec3(0) || NothingLives()) return {};
  // What the sphere begins inside of, it does not meet.
  const auto accept = [filter](const Collider3D& collider, const Hit& hit) {
    return Passes(collider, filter) && hit.distance > 0;
  };
  PhysicsWorld3D::Get().Sync();
  return PhysicsWorld3D::Get().Sweep(sphere, {origin}, origin + way * distance, accept);
}

std::optional<Physics3D::Hit> Physics3D::CapsuleCast(Vec3 end1, Vec3 end2, float radius, Vec3 direction, float distance,
                                                     Filter filter) {
  const Vec3 way = Normalized(direction);
  if (way == Vec3(0) || NothingLives()) return {};
  const Vec3 axis = end2 - end1;
  // Bullet's height runs between the centres of the end spheres, as end1 and end2 do: ends 2 apart
  // with radius 0.5 make a capsule 3 long.
  const btCapsuleShape capsule(radius, glm::length(axis));
  // The shape lies along y; turn it onto the axis.
  const glm::quat turn = glm::length(axis) > 0 ? glm::quat(Vec3(0, 1, 0), glm::normalize(axis)) : glm::quat(1, 0, 0, 0);
  const Vec3 middle = (end1 + end2) / 2.0f;
  const auto accept = [filter](const Collider3D& collider, const Hit& hit) {
    return Passes(collider, filter) && hit.distance > 0;
  };
  PhysicsWorld3D::Get().Sync();
  return PhysicsWorld3D::Get().Sweep(capsule, {middle, turn}, middle + way * distance, accept);
}

void Physics3D::BeginStep() { PhysicsWorld3D::ShowBodies(1); }
void Physics3D::Step() {
  if (!NothingLives()) PhysicsWorld3D::Get().Step();
}
void Physics3D::Interpolate(float fraction) { PhysicsWorld3D::ShowBodies(fraction); }
void Physics3D::ReleaseUnused() { PhysicsWorld3D::ReleaseIfEmpty(); }
bool Physics3D::IsMade() { return PhysicsWorld3D::IsMade(); }
size_t Physics3D::TreesMadeInSteps() { return PhysicsWorld3D::TreesMadeInSteps(); }

}  // namespace Engine
