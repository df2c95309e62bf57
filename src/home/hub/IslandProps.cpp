/*
 * Places scenery every frame, one kind by its sideways distance from the camera and the other
 * along a sine path.
 */
#include "home/hub/IslandProps.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace Vantor::Kelvaro::HubWorld {

void Recede::OnLateUpdate() {
  const float away = std::abs(Object().Parent().WorldPosition().x - camera.WorldPosition().x);
  const float depth = Eased(Ease::InOutSine, away / distance);
  Object().SetScale(Lerp(1.0f, farScale, depth)).SetPosition(Vec2(0, farRise * depth));
  scenery.SetActive(away < sight);
}

void Patrol::OnUpdate() {
  constexpr float TURN_SHARPNESS = 16;
  angle_ = Wrap(angle_ + 2 * PI * Time::Delta() / period, 2 * PI);
  Object().SetPosition(middle_ + reach * std::sin(angle_));
  // At angle 0 the cosine is 1, so the width scale is clamped to -1; it narrows only near the
  // turns.
  Object().SetScale(Vec2(std::clamp(-std::cos(angle_) * TURN_SHARPNESS, -1.0f, 1.0f), 1));
}

}  // namespace Vantor::Kelvaro::HubWorld
