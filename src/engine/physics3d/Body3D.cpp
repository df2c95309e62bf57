#include "engine/physics3d/Body3D.h"

namespace Engine {
namespace {

/// Far enough apart that the transform was set by someone else, not read back from a step.
bool Differ(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) < 1 - 1e-7f; }

}  // namespace

void Body3D::AddForce(Vec3 force) { force_ += force; }

void Body3D::AddImpulse(Vec3 impulse) {
  if (type == Type::Dynamic) velocity += impulse / mass;
}

void Body3D::MovePosition(Vec3 position) { destination_ = position; }
void Body3D::MoveRotation(glm::quat rotation) { turn_ = glm::normalize(rotation); }

Vec3 Body3D::Position() {
  Adopt();
  return pose_.position;
}

glm::quat Body3D::Rotation() {
  Adopt();
  return pose_.rotation;
}

void Body3D::Carry() {
  const Node node = Object();
  const Node parent = node.Parent();
  if (!parent || parent != carrier_ || !shownPose_) return;
  const Pose3D now = WorldPose(parent);
  if (now.position == carrierPose_.position && now.rotation == carrierPose_.rotation) return;
  const Pose3D change = now * carrierPose_.Inverse();
  pose_ = change * pose_;
  previousPose_ = change * previousPose_;
  // Where its place under the parent is as the body left it, the object was moved by the parent, not by a hand.
  const Pose3D seen = WorldPose(node);
  if (node.Position() == localPosition_) shownPose_->position = seen.position;
  if (node.Rotation() == localRotation_) shownPose_->rotation = seen.rotation;
}

void Body3D::Remember() {
  const Node node = Object();
  carrier_ = node.Parent();
  carrierPose_ = carrier_ ? WorldPose(carrier_) : Pose3D{};
  localPosition_ = node.Position();
  localRotation_ = node.Rotation();
}

void Body3D::Adopt() {
  Carry();
  const Pose3D seen = WorldPose(Object());
  // Axis by axis: holding a body's x by hand must not disturb its fall.
  for (int axis = 0; axis < 3; ++axis) {
    if (!shownPose_ || shownPose_->position[axis] != seen.position[axis]) {
      pose_.position[axis] = previousPose_.position[axis] = seen.position[axis];
    }
  }
  if (!shownPose_ || Differ(shownPose_->rotation, seen.rotation))
    pose_.rotation = previousPose_.rotation = seen.rotation;
  shownPose_ = seen;
  Remember();
}

void Body3D::Show(float fraction) {
  Carry();
  const Node node = Object();
  Pose3D pose = pose_;
  if (fraction < 1) {
    pose.position = glm::mix(previousPose_.position, pose_.position, fraction);
    pose.rotation = glm::slerp(previousPose_.rotation, pose_.rotation, fraction);
  }
  if (Differ(WorldRotation(node), pose.rotation)) SetWorldRotation(node, pose.rotation);
  if (pose.position != node.WorldPosition()) node.SetWorldPosition(pose.position);
  shownPose_ = WorldPose(node);
  Remember();
}

}  // namespace Engine
