#include "engine/physics3d/Collider3D.h"

#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace Engine {

Ref<Body3D> Collider3D::Body() const { return Object().GetInParents<Body3D>(); }

void Collider3D::OnWake() { bornAfterStep_ = PhysicsWorld3D::Get().Steps(); }

Bounds Collider3D::WorldBounds() const {
  using Kind = Shape::Kind;
  const Shape shape = GetShape();
  Bounds local{center, center};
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
  return local.Transformed(Object().WorldMatrix());
}

}  // namespace Engine
