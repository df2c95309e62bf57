// A rigid body in the x, y plane. It owns the colliders on its object and below it, and moves the object in every
// fixed step. Setting the object's position or angle by hand puts the body there at once.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

class Body2D : public Component, public Roster<Body2D> {
 public:
  enum class Type {
    /// Moved by gravity, forces and collisions.
    Dynamic,
    /// Moved only by its velocity or `MovePosition`; it pushes and carries dynamic bodies.
    Kinematic,
    Static
  };

  /// Pushes during the next fixed step only.
  void AddForce(Vec2 force);
  /// Changes the momentum at once.
  void AddImpulse(Vec2 impulse);
  /// Travels to a point of the world during the next fixed step, taking along what it touches.
  void MovePosition(Vec2 position);
  /// Where the body is in the world. Between steps, its object is shown a little behind.
  Vec2 Position();

  // All of these may change at any time.
  Type type = Type::Dynamic;
  Vec2 velocity;
  /// Degrees a second, anticlockwise.
  float angularVelocity = 0;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;
  /// While false, the body and its colliders are out of the world; the velocity is kept.
  bool simulated = true;
  /// Shows the object between its last two steps, so that it moves smoothly at any frame rate.
  bool interpolate = true;

 private:
  friend class PhysicsWorld;

  /// Takes over whatever others did to the object's transform.
  void Adopt();
  /// Puts the object a fraction of the way from the step before to the last one.
  void Show(float fraction);

  // Poses are x, y and the angle in degrees.
  Vec3 pose_;
  Vec3 previousPose_;
  std::optional<Vec3> shownPose_;
  Vec2 force_;
  std::optional<Vec2> destination_;
};

}  // namespace Engine
