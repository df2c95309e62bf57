#include "engine/render/VirtualCamera.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace Engine {

void VirtualCamera::Track() {
  if (!follow) return;
  Vec3 place = follow.WorldPosition() + trackedObjectOffset - Vec3(0, 0, distance);
  if (std::exchange(placed_, true)) {
    const Vec3 lag = Object().WorldPosition() - place;
    for (int axis = 0; axis < 3; ++axis) {
      if (damping[axis] > 0) place[axis] += lag[axis] * std::exp(-Time::Delta() / damping[axis]);
    }
  }
  Object().SetWorldPosition(place);
}

void CameraRig::OnLateUpdate() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : VirtualCamera::Live()) {
    camera->Track();
    if (!best || camera->priority > best->priority) best = camera;
  }
  if (!best) return;
  if (live_ && live_.Get() != best) {
    blendFrom_ = Object().WorldPosition();
    blendLeft_ = blendSeconds;
  }
  live_ = best;

  Vec3 place = best->Object().WorldPosition();
  blendLeft_ -= Time::Delta();
  if (blendLeft_ > 0) place = Lerp(place, blendFrom_, Eased(Ease::InOutCubic, blendLeft_ / blendSeconds));
  Object().SetWorldPosition(place);
}

}  // namespace Engine
