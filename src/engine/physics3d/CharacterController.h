// A walking figure's capsule. It is moved by code, one displacement a call, and never by forces: it slides along
// walls, walks up slopes and steps, keeps to the floor going down and rides what it stands on. It stands upright
// whatever its object's turn, and is a collider: triggers notice it, and what it walks into does not move it.
//
//   controller.Move(Vec3(0, velocityY, 0) * Time::Delta() + heading * speed * Time::Delta());
//   if (controller.IsGrounded()) velocityY = -2;
#pragma once

#include "engine/physics3d/Collider3D.h"

namespace Engine {

class CharacterController : public Collider3D {
 public:
  /// Which sides touched something during the last move.
  struct Flags {
    bool sides = false;
    bool above = false;
    bool below = false;
  };

  /// Moves the object by `motion` as far as what stands in the way allows. A controller that is switched off does not
  /// move. Setting the object's position instead jumps there, through anything.
  Flags Move(Vec3 motion);
  /// Whether the last move ended on ground that it could walk on.
  bool IsGrounded() const { return grounded_; }
  Flags LastFlags() const { return flags_; }
  /// How far the last move went, a second.
  Vec3 Velocity() const { return velocity_; }
  /// What it last stood on, if anything.
  Ref<Collider3D> Ground() const { return ground_; }

  Shape GetShape() const override;

  // The capsule, around `center`, before the object's scale.
  float radius = 0.5f;
  float height = 2;
  /// The steepest slope that it walks up, in degrees; it slides down steeper ones and cannot climb them.
  float slopeLimit = 45;
  /// The highest step that it walks up without jumping.
  float stepOffset = 0.3f;
  /// The gap it keeps from what it touches, so that its sweeps begin clear.
  float skinWidth = 0.05f;
  /// Pushes itself out of what overlaps it before each move, such as a platform that rose into it.
  bool enableOverlapRecovery = true;

 private:
  /// The capsule as the object stands, and the shape to sweep with.
  Vec3 Middle() const;
  float Radius() const;
  float HalfLength() const;

  Flags flags_;
  bool grounded_ = false;
  Vec3 velocity_{0};
  Ref<Collider3D> ground_;
  /// Where the ground was at the end of the last move, to carry the controller along when it has moved since.
  Mat4 groundPose_{1};
};

}  // namespace Engine
