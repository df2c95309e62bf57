// A rigid body in space. It owns the colliders on its object and below it, and moves the object in every fixed step;
// without a collider it stays where it is.
// Setting the object's transform by hand, or by a tween, puts the body there at the next step.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics3d/Pose3D.h"

namespace Engine {

class Body3D : public Component, public Roster<Body3D> {
 public:
  enum class Type {
    /// Moved by gravity, forces and collisions.
    Dynamic,
    /// Moved only by its velocity or `MovePosition`; it pushes and carries dynamic bodies.
    Kinematic,
    Static
  };

  /// Pushes during the next fixed step only.
  void AddForce(Vec3 force);
  /// Changes the momentum at once.
  void AddImpulse(Vec3 impulse);
  /// Travels to a pose during the next fixed step, taking along what stands on it.
  void MovePosition(Vec3 position);
  void MoveRotation(glm::quat rotation);
  /// Where the body is in the world. Between steps, its object is shown a little behind.
  Vec3 Position();
  glm::quat Rotation();

  // All of these may change at any time, and count from the next fixed step. A change of type stops the body.
  Type type = Type::Dynamic;
  Vec3 velocity{0};
  /// Degrees a second about each axis of the world.
  Vec3 angularVelocity{0};
  float mass = 1;
  bool useGravity = true;
  float drag = 0;
  float angularDrag = 0.05f;
  /// Keeps the body from turning about these axes of the world; code may still turn it.
  glm::bvec3 freezeRotation{false};
  /// Sweeps a fast body along its way, so that it cannot pass through a thin floor in one step.
  bool continuous = false;
  /// While false, the body and its colliders are out of the world; the velocity is kept.
  bool simulated = true;
  /// Shows the object between its last two steps, so that it moves smoothly at any frame rate.
  bool interpolate = true;

 private:
  friend class PhysicsWorld3D;

  /// Takes over whatever others did to the object's transform.
  void Adopt();
  /// Puts the object a fraction of the way from the step before to the last one.
  void Show(float fraction);
  /// Takes the body along with its parent, if that has moved or turned since it was last looked at.
  void Carry();
  /// Notes the parent's pose and the object's place under it, as the body leaves them.
  void Remember();

  Pose3D pose_;
  Pose3D previousPose_;
  std::optional<Pose3D> shownPose_;
  Node carrier_;
  Pose3D carrierPose_;
  Vec3 localPosition_{0};
  Vec3 localRotation_{0};
  Vec3 force_{0};
  std::optional<Vec3> destination_;
  std::optional<glm::quat> turn_;
};

}  // namespace Engine
