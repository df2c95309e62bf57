/*
 * Finds a collider's body, notes when it woke, and measures its bounds in the world. A mesh
 * collider asks PhysicsWorld3D for its tree at construction and again on waking, which covers a
 * mesh assigned in between.
 */
#include "engine/physics3d/Collider3D.h"

#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace Engine {

Ref<Body3D> Collider3D::Body() const { return Object().GetInParents<Body3D>(); }

void Collider3D::OnWake() { bornAfterStep_ = PhysicsWorld3D::Get().Steps(); }

MeshCollider3D::MeshCollider3D(std::vector<Vec3> vertices, std::vector<uint32_t> indices)
    : MeshCollider3D(std::make_shared<const TriangleMesh>(TriangleMesh{std::move(vertices), std::move(indices)})) {}

MeshCollider3D::MeshCollider3D(std::shared_ptr<const TriangleMesh> mesh) : mesh(std::move(mesh)) {
  // The parameter of the same name has been moved from, so the member has to be named through
  // this.
  PhysicsWorld3D::MakeTreeAhead(this->mesh);
}

void MeshCollider3D::OnWake() {
  Collider3D::OnWake();
  PhysicsWorld3D::MakeTreeAhead(mesh);
}

Bounds Collider3D::WorldBounds() const {
  using Kind = Shape::Kind;
  const Shape shape = GetShape();
  Bounds local{center, center};
  if (shape.kind == Kind::Box) local = {center - shape.size / 2.0f, center + shape.size / 2.0f};
  if (shape.kind == Kind::Sphere) local = {center - shape.radius, center + shape.radius};
  if (shape.kind == Kind::Capsule) {
    Vec3 half(shape.radius);
    // A capsule along y with radius 0.5 and height 2 reaches 0.5, 1 and 0.5 from its centre; a
    // height below twice the radius counts as a sphere.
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
