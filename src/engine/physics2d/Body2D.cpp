/*
 * Keeps a body's pose and its object's transform in step: Adopt finds outside changes by comparing
 * the transform with what Show last left there.
 */
#include "engine/physics2d/Body2D.h"

namespace Engine {

void Body2D::AddForce(Vec2 force) { force_ += force; }

void Body2D::AddImpulse(Vec2 impulse) {
  if (type == Type::Dynamic) velocity += impulse / mass;
}

void Body2D::MovePosition(Vec2 position) { destination_ = position; }

Vec2 Body2D::Position() {
  Adopt();
  return pose_;
}

void Body2D::Adopt() {
  const Vec3 seen(Vec2(Object().WorldPosition()), Object().WorldAngle());
  // Axis by axis: holding a body's x by hand must not disturb its fall.
  for (int axis = 0; axis < 3; ++axis) {
    // Setting both poses leaves nothing to interpolate on this axis.
    if (!shownPose_ || (*shownPose_)[axis] != seen[axis]) pose_[axis] = previousPose_[axis] = seen[axis];
  }
  shownPose_ = seen;
}

void Body2D::Show(float fraction) {
  const Node node = Object();
  const Vec3 pose = fraction < 1 ? Lerp(previousPose_, pose_, fraction) : pose_;
  if (Vec2(pose) != Vec2(node.WorldPosition())) node.SetWorldPosition(Vec2(pose));
  // Takes the shorter way round: from 350 to 10 degrees is 20, not -340.
  const float turn = std::remainder(pose.z - node.WorldAngle(), 360.0f);
  if (turn != 0) node.SetAngle(node.Angle() + turn);
  // Read back, so that rounding in the transform does not pass for an outside move.
  shownPose_ = Vec3(Vec2(node.WorldPosition()), node.WorldAngle());
}

}  // namespace Engine
