// Where a thing stands in the world and which way it faces, read from and written to an object's transform.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"

namespace Engine {

struct Pose3D {
  Vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};

  Vec3 Apply(Vec3 local) const { return position + rotation * local; }
  Pose3D operator*(const Pose3D& local) const { return {Apply(local.position), rotation * local.rotation}; }
  Pose3D Inverse() const {
    const glm::quat back = glm::inverse(rotation);
    return {back * -position, back};
  }
};

/// The turn of the object in the world, without its scale. A mirrored object reads as turned, mirrored in x.
glm::quat WorldRotation(Node node);
Pose3D WorldPose(Node node);
/// Turns the object so that it faces this way in the world.
void SetWorldRotation(Node node, glm::quat rotation);
void SetWorldPose(Node node, const Pose3D& pose);

}  // namespace Engine
