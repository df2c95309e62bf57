/*
 * Answers ray, overlap and point questions about one shared 2D world, and keeps the table of
 * layers that pass through each other. A question syncs the world before it searches, so it sees
 * what components changed since the last step, and leaves out colliders that the filter rejects.
 * Overlap results come from maps sorted by serial number, which sets their order. The solver's
 * filter reads the layer table back through `LayersCollide`.
 */
#include "engine/physics2d/Physics2D.h"

#include <array>

#include "engine/physics2d/PhysicsWorld.h"

namespace Engine {
namespace {

/// For each layer, a bit for every layer that it passes through.
std::array<uint32_t, 32> ignored;

PhysicsWorld& World() {
  static PhysicsWorld world;
  return world;
}

bool Passes(const Collider2D& collider, Physics2D::Filter filter) {
  return (filter.layers >> collider.Object().Layer() & 1) && (filter.triggers || !collider.isTrigger);
}

std::vector<Ref<Collider2D>> Overlap(const b2Shape& shape, Vec2 center, Physics2D::Filter filter) {
  World().Sync();
  std::vector<Ref<Collider2D>> found;
  for (const auto& [serial, collider] : World().Overlapping(shape, b2Transform(ToBox2D(center), b2Rot(0)))) {
    if (Passes(*collider, filter)) found.emplace_back(collider);
  }
  return found;
}

// Returning the fraction cuts the ray off at this hit, so a later report can only be nearer and
// the last one stored wins. Returning -1 passes over the fixture and leaves the ray's length
// alone.
struct NearestHit : b2RayCastCallback {
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    constexpr float SKIP = -1;
    Collider2D& collider = ColliderOf(*fixture);
    if (!Passes(collider, filter)) return SKIP;
    hit = {collider, FromBox2D(point), FromBox2D(normal)};
    return fraction;
  }

  Physics2D::Filter filter;
  std::optional<Physics2D::RayHit> hit;
};

}  // namespace

void Physics2D::SetLayersCollide(int a, int b, bool collide) {
  if (collide == LayersCollide(a, b)) return;
  // Flipping works only because an unchanged setting has already returned. Parting layers 2 and 5
  // sets bit 5 of entry 2 and bit 2 of entry 5; for a layer with itself, a second flip would undo
  // the first.
  ignored.at(a) ^= 1u << b;
  if (a != b) ignored.at(b) ^= 1u << a;
  World().Refilter();
}

bool Physics2D::LayersCollide(int a, int b) { return !(ignored.at(a) >> b & 1); }

std::optional<Physics2D::RayHit> Physics2D::Raycast(Vec2 from, Vec2 to, Filter filter) {
  // Box2D asserts that a ray has some length.
  if (from == to) return {};
  World().Sync();
  NearestHit nearest;
  nearest.filter = filter;
  World().Solver().RayCast(&nearest, ToBox2D(from), ToBox2D(to));
  if (nearest.hit) nearest.hit->distance = glm::distance(from, nearest.hit->point);
  return nearest.hit;
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircle(Vec2 center, float radius, Filter filter) {
  b2CircleShape circle;
  circle.m_radius = radius;
  return Overlap(circle, center, filter);
}

std::vector<Ref<Collider2D>> Physics2D::OverlapBox(Rect box, Filter filter) {
  b2PolygonShape polygon;
  // Box2D takes half sizes: a box of 4 by 2 is passed as 2 and 1.
  polygon.SetAsBox(box.Size().x / 2, box.Size().y / 2);
  return Overlap(polygon, box.Center(), filter);
}

std::vector<Ref<Collider2D>> Physics2D::OverlapPoint(Vec2 point, Filter filter) {
  World().Sync();
  std::vector<Ref<Collider2D>> found;
  for (const auto& [serial, collider] : World().Containing(ToBox2D(point))) {
    if (Passes(*collider, filter)) found.emplace_back(collider);
  }
  return found;
}

void Physics2D::BeginStep() { PhysicsWorld::ShowBodies(1); }
void Physics2D::Step() { World().Step(); }
void Physics2D::Interpolate(float fraction) { PhysicsWorld::ShowBodies(fraction); }

}  // namespace Engine
