// Shapes in space that collide, or that only notice what overlaps them. A collider follows its object's position,
// rotation and scale, and belongs to the nearest body from its object upwards. Without one it is an obstacle that may
// still be moved by its transform: then it pushes and triggers as a kinematic body does.
//
//   auto& door = gate.Add<BoxCollider3D>(Vec3(4, 6, 1));
//   door.isTrigger = true;
//   gate.Add<Door>();  // class Door : public Component, public TriggerHandler3D
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace Engine {

class Body3D;

/// Triangles that never move by themselves, such as a floor from a model. Shared by the colliders made from one mesh.
struct TriangleMesh {
  std::vector<Vec3> vertices;
  /// Three to a triangle.
  std::vector<uint32_t> indices;
};

class Collider3D : public Component, public Roster<Collider3D> {
 public:
  /// The body that this moves with, if any.
  Ref<Body3D> Body() const;
  bool HasTag(std::string_view tag) const { return Object().Tag() == tag; }
  /// Around the shape as its object stands now.
  Bounds WorldBounds() const;

  // These, like the measures of each shape, may change at any time, and count from the next fixed step.

  /// Where the shape's middle lies in the object's own space.
  Vec3 center{0};
  /// A trigger stops nothing. It reports every collider of another body that overlaps it, other triggers too.
  bool isTrigger = false;
  float friction = 0.6f;
  /// The share of its speed that a body keeps in a rebound. Of two colliders, the bouncier counts.
  float bounciness = 0;
  /// Two colliders that both slide off each other push each other only across, never up: neither can stand on the
  /// other, as figures in a crowd that must not climb each other's heads.
  bool slidesOffAlike = false;

  /// The shape in the object's own space, around `center`; measures before the object's scale.
  struct Shape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    /// A box's size.
    Vec3 size{1};
    float radius = 0.5f;
    /// A capsule's, end to end, and the axis along which it lies: 0 for x, 1 for y, 2 for z.
    float height = 2;
    int axis = 1;
    std::shared_ptr<const TriangleMesh> mesh;

    bool operator==(const Shape&) const = default;
  };
  virtual Shape GetShape() const = 0;

 protected:
  void OnWake() override;

 private:
  friend class PhysicsWorld3D;

  static inline uint64_t made_ = 0;
  /// Orders everything that physics does, so that a run repeats exactly.
  const uint64_t serial_ = ++made_;
  /// The step after which it came into being: what it spawns inside of, it does not report until it has left.
  int64_t bornAfterStep_ = 0;
};

class BoxCollider3D : public Collider3D {
 public:
  explicit BoxCollider3D(Vec3 size = Vec3(1)) : size(size) {}
  Shape GetShape() const override { return {.kind = Shape::Kind::Box, .size = size}; }
  Vec3 size;
};

/// Under an uneven scale it stays round, and takes the largest.
class SphereCollider3D : public Collider3D {
 public:
  explicit SphereCollider3D(float radius = 0.5f) : radius(radius) {}
  Shape GetShape() const override { return {.kind = Shape::Kind::Sphere, .radius = radius}; }
  float radius;
};

/// A cylinder with half spheres at its ends. `height` runs end to end and is at least twice the radius.
class CapsuleCollider3D : public Collider3D {
 public:
  explicit CapsuleCollider3D(float radius = 0.5f, float height = 2, int axis = 1)
      : radius(radius), height(height), axis(axis) {}
  Shape GetShape() const override {
    return {.kind = Shape::Kind::Capsule, .radius = radius, .height = height, .axis = axis};
  }
  float radius;
  float height;
  int axis;
};

/// Triangles, solid from both sides; for floors and walls that a body may stand on but not be. Triggers of two meshes
/// never notice each other. The solver's tree over the mesh is made on a worker as soon as the mesh is given, while the
/// scene is still being built, and the first step takes it.
class MeshCollider3D : public Collider3D {
 public:
  MeshCollider3D() = default;
  MeshCollider3D(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
  explicit MeshCollider3D(std::shared_ptr<const TriangleMesh> mesh);
  Shape GetShape() const override { return {.kind = Shape::Kind::Mesh, .mesh = mesh}; }
  /// Replace it whole to change it.
  std::shared_ptr<const TriangleMesh> mesh;

 protected:
  /// For a mesh given after it was made.
  void OnWake() override;
};

// Touches are reported after each fixed step, to the live components of the collider's object and of its body's:
// "enter" in the first step, "stay" in each later one, "exit" when they part or one is switched off or destroyed.
// A handler may do anything, also destroy either side. What is switched off and on again within one step has not left.

class TriggerHandler3D {
 public:
  virtual ~TriggerHandler3D() = default;
  virtual void OnTriggerEnter(Collider3D& /*other*/) {}
  virtual void OnTriggerStay(Collider3D& /*other*/) {}
  /// `other` is empty if it was destroyed.
  virtual void OnTriggerExit(Ref<Collider3D> /*other*/) {}
};

struct Collision3D {
  /// At an exit, empty if it was destroyed.
  Ref<Collider3D> other;
  Vec3 point{0};
  /// Away from the other collider: up, for a body that stands on it.
  Vec3 normal{0};
};

class CollisionHandler3D {
 public:
  virtual ~CollisionHandler3D() = default;
  virtual void OnCollisionEnter(const Collision3D&) {}
  virtual void OnCollisionStay(const Collision3D&) {}
  virtual void OnCollisionExit(const Collision3D&) {}
};

}  // namespace Engine
