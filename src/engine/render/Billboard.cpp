#include "engine/render/Billboard.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"

namespace Engine {

void Billboard::OnLateUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  // Its front is seen, so it looks the way the camera looks.
  Vec3 forward = camera->Pose()[2];
  if (upright) forward = Normalized(Vec3(forward.x, 0, forward.z));
  if (forward == Vec3(0)) return;
  const float yaw = std::atan2(forward.x, forward.z);
  const float pitch = -std::asin(std::clamp(forward.y, -1.0f, 1.0f));
  Object().SetWorldOrientation(glm::angleAxis(yaw, Vec3(0, 1, 0)) * glm::angleAxis(pitch, Vec3(1, 0, 0)));
}

}  // namespace Engine
