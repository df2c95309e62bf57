#include "engine/physics3d/Collider3D.h"

#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace Engine {

Ref<Body3D> Collider3D::Body() const { return Object().GetInParents<Body3D>(); }

void Collider3D::OnWake() { bornAfterStep_ = PhysicsWorld3D::Get().Steps(); }

Bounds3D Collider3D::WorldBounds() const {
  using Kind = Shape::Kind;
  const Shape shape = GetShape();
  Bounds3D local{center, center};
  if (shape.kind == Kind::Box) local = {center - shape.size / 2.0f, center + shape.size / 2.0f};
  if (shape.kind == Kind::Sphere) local = {center - shape.radius, center + shape.radius};
  if (shape.kind == Kind::Capsule) {
    Vec3 half(shape.radius);
    half[std::clamp(shape.axis, 0, 2)] = std::max(shape.height / 2, shape.radius);
    local = {center - half, center + half};
  }
  if (shape.kind == Kind::Mesh && shape.mesh && !shape.mesh->vertices.empty()) {
    local = {shape.mesh->vertices[0], shape.mesh->vertices[0]};
    for (const Vec3& vertex : shape.mesh->vertices) local = {glm::min(local.min, vertex), glm::max(local.max, vertex)};
  }
  const Node node = Object();
  Bounds3D world{node.ToWorld(local.min), node.ToWorld(local.min)};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point(corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                     corner & 4 ? local.max.z : local.min.z);
    const Vec3 seen = node.ToWorld(point);
    world = {glm::min(world.min, seen), glm::max(world.max, seen)};
  }
  return world;
}

}  // namespace Engine
