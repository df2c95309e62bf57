/*
 * Reduces a node's world matrix to a rotation free of scale, and writes world rotations back as
 * local Euler angles in degrees, relative to the parent's rotation.
 */
#include "engine/physics3d/Pose3D.h"

#include <glm/gtx/euler_angles.hpp>

namespace Engine {

glm::quat WorldRotation(Node node) {
  const Mat4& world = node.WorldMatrix();
  glm::mat3 axes;
  for (int axis = 0; axis < 3; ++axis) {
    const Vec3 column = world[axis];
    const float length = glm::length(column);
    axes[axis] = length > 1e-9f ? column / length : Vec3(axis == 0, axis == 1, axis == 2);
  }
  // A quaternion can't hold a mirroring, so x is flipped to undo it: a scale of (1, -1, 1) reads
  // as a half turn about z.
  if (glm::determinant(axes) < 0) axes[0] = -axes[0];
  return glm::normalize(glm::quat_cast(axes));
}

Pose3D WorldPose(Node node) { return {node.WorldPosition(), WorldRotation(node)}; }

void SetWorldRotation(Node node, glm::quat rotation) {
  const Node parent = node.Parent();
  const glm::quat local = parent ? glm::inverse(WorldRotation(parent)) * rotation : rotation;
  float y = 0, x = 0, z = 0;
  glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(local)), y, x, z);
  node.SetRotation(glm::degrees(Vec3(x, y, z)));
}

void SetWorldPose(Node node, const Pose3D& pose) {
  SetWorldRotation(node, pose.rotation);
  node.SetWorldPosition(pose.position);
}

}  // namespace Engine
