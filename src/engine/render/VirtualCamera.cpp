#include "engine/render/VirtualCamera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace Engine {
namespace {

/// Orders enabling, so that the last one enabled can win.
uint64_t enabling = 0;
/// How long a shake of strength 1 lasts, and how far it throws the view.
constexpr float SHAKE_SECONDS = 0.35f;
constexpr float SHAKE_REACH = 0.35f;
/// An orbit whose way back is cut to less than this share tilts up in these steps, as far as nearly straight down,
/// looking for a clearer one.
constexpr float RISE_BELOW = 0.5f;
constexpr float RISE_STEP = 10;
constexpr float RISE_LIMIT = 88;
/// Degrees a second of that climb.
constexpr float RISE_SPEED = 120;

/// The turn of a camera at `from` that looks at `to`, upright.
Quat Looking(Vec3 from, Vec3 to) {
  const Vec3 forward = Normalized(to - from);
  if (forward == Vec3(0)) return {1, 0, 0, 0};
  const float yaw = std::atan2(forward.x, forward.z);
  const float pitch = -std::asin(std::clamp(forward.y, -1.0f, 1.0f));
  return glm::angleAxis(yaw, Vec3(0, 1, 0)) * glm::angleAxis(pitch, Vec3(1, 0, 0));
}

std::vector<Ref<CameraRig>>& Rigs() {
  static std::vector<Ref<CameraRig>> rigs;
  return rigs;
}

}  // namespace

void VirtualCamera::OnEnable() { enabledAt_ = ++enabling; }

void VirtualCamera::Orbit(Vec2 degrees) {
  yaw += degrees.x;
  pitch = std::clamp(pitch + degrees.y, minPitch, maxPitch);
}

void VirtualCamera::Snap() {
  placed_ = false;
  Track();
}

void VirtualCamera::Track() {
  const bool lags = std::exchange(placed_, true);
  if (follow) {
    Vec3 place;
    if (orbit) {
      const Vec3 center = follow.WorldPosition() + lookAtOffset;
      const auto around = [&](float tilt) {
        return center - glm::angleAxis(glm::radians(yaw), Vec3(0, 1, 0)) *
                            glm::angleAxis(glm::radians(tilt), Vec3(1, 0, 0)) * Vec3(0, 0, orbitDistance);
      };
      place = around(pitch);
      if (ClearWay) {
        // A wall close behind: the view climbs over it rather than come into the head, swinging up and back down
        // rather than jumping.
        float clear = ClearWay(center, place);
        float wanted = 0;
        for (float tilt = pitch + RISE_STEP; clear < RISE_BELOW && tilt < RISE_LIMIT + RISE_STEP; tilt += RISE_STEP) {
          const float way = ClearWay(center, around(std::min(tilt, RISE_LIMIT)));
          if (way > clear) std::tie(clear, wanted) = std::pair(way, std::min(tilt, RISE_LIMIT) - pitch);
        }
        const float swing = RISE_SPEED * Time::Delta();
        rise_ = lags ? rise_ + std::clamp(wanted - rise_, -swing, swing) : wanted;
        place = around(pitch + rise_);
        // Pulled in before what is in the way, and never through it, without lag.
        place = Lerp(center, place, ClearWay(center, place));
      }
    } else {
      place = followOffset ? follow.WorldPosition() + *followOffset
                           : follow.WorldPosition() + trackedObjectOffset - Vec3(0, 0, distance);
    }
    if (lags && !orbit) {
      const Vec3 lag = Object().WorldPosition() - place;
      for (int axis = 0; axis < 3; ++axis) {
        if (damping[axis] > 0) place[axis] += lag[axis] * std::exp(-Time::Delta() / damping[axis]);
      }
    }
    Object().SetWorldPosition(place);
  }
  const Node target = orbit && !lookAt ? follow : lookAt;
  if (target) Object().SetWorldOrientation(Looking(Object().WorldPosition(), target.WorldPosition() + lookAtOffset));
}

void CameraRig::Impulse(float strength) {
  for (const Ref<CameraRig>& rig : Rigs()) {
    if (!rig) continue;
    rig->shake_ = std::max(rig->shake_, strength);
    rig->shaken_ = 0;
  }
}

void CameraRig::OnLateUpdate() {
  auto& rigs = Rigs();
  std::erase_if(rigs, [](const Ref<CameraRig>& rig) { return !rig; });
  if (std::ranges::find(rigs, Ref<CameraRig>(this)) == rigs.end()) rigs.emplace_back(this);

  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : VirtualCamera::Live()) {
    camera->Track();
    const bool better =
        !best || (lastEnabledWins ? camera->enabledAt_ > best->enabledAt_ : camera->priority > best->priority);
    if (better) best = camera;
  }
  if (!best) return;
  if (live_ && live_.Get() != best) {
    blendFrom_ = Object().WorldPosition();
    turnFrom_ = Object().WorldOrientation();
    blendLeft_ = blendSeconds;
  }
  live_ = best;

  Vec3 place = best->Object().WorldPosition();
  Quat turn = best->Object().WorldOrientation();
  blendLeft_ -= Time::Delta();
  if (blendLeft_ > 0) {
    const float left = Eased(Ease::InOutCubic, blendLeft_ / blendSeconds);
    place = Lerp(place, blendFrom_, left);
    turn = glm::slerp(turn, turnFrom_, left);
  }
  if (shake_ > 0) {
    shaken_ += Time::Delta();
    const float seconds = SHAKE_SECONDS * std::sqrt(shake_);
    const float fade = 1 - shaken_ / seconds;
    if (fade <= 0) {
      shake_ = 0;
    } else {
      place += Vec3(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0) * SHAKE_REACH * shake_ * fade;
    }
  }
  Object().SetWorldPosition(place);
  // A flat scene's camera keeps its angles as they are.
  if (turn != Object().WorldOrientation()) Object().SetWorldOrientation(turn);
}

}  // namespace Engine
