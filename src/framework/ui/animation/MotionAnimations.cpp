/*
 * Moves, resizes or waits on request, leaving the progress to tweens and timers. In
 * `TransformPositionAnimation`, the calls without a position and the automatic start all lead to
 * `MoveToTarget`, which uses the general `Animate` with a linear ease and adds the component's own
 * signal at the end. `RectScaler` and the button work from sizes and scales noted when they woke
 * or started, so repeated calls do not add up.
 */
#include "framework/ui/animation/MotionAnimations.h"

#include "engine/tween/Tween.h"

namespace Vantor::Marrek::CustomAnimations {
namespace {

using EasyType = TransformPositionAnimation::EasyType;

std::optional<Ease> EaseOf(EasyType easyType) {
  switch (easyType) {
    case EasyType::none:
      return Ease::Linear;
    case EasyType::easyIn:
      return Ease::InCubic;
    case EasyType::easyOut:
      return Ease::OutCubic;
  }
  // Reached for a value outside the three named ones. The callers then start no move and do not
  // call `onEnd`.
  return std::nullopt;
}

}  // namespace

void RectScaler::OnWake() {
  initSize_ = Object().Size();
  finalSize_ = referenceRectTransform.Size();
}

void RectScaler::Animate() {
  Tween::Size(Object(), isTransformed ? initSize_ : finalSize_, animSpeed);
  // Flipped at once and not when the tween ends, so a call in the middle of a resize heads back
  // the other way. If the flag is already true before the first call, that call aims at
  // `initSize_`.
  isTransformed = !isTransformed;
}

void ScheduleAction::Schedule(float time) {
  After(Seconds(time), [this] { action.Emit(); });
}

void ScheduleAction::OnStart() {
  if (shouldRunOnStart) Schedule(startTime);
}

void TransformPositionAnimation::Animate() { MoveToTarget(animationStartSpeed); }

void TransformPositionAnimation::Animate(float time, float delay) {
  // `targetPosition` is read when the delay is over, so a change made during the wait still
  // counts, whereas `time` is fixed at the call.
  After(Seconds(delay), [this, time] { MoveToTarget(time); });
}

void TransformPositionAnimation::Animate(float time, Vec3 position, EasyType easyType, Action onEnd) {
  if (const auto ease = EaseOf(easyType)) Tween::Move(targetObject, position, time).Ease(*ease).OnComplete(onEnd);
}

void TransformPositionAnimation::AnimateWorld(float time, Vec3 position, EasyType easyType, Action onEnd) {
  if (const auto ease = EaseOf(easyType)) Tween::MoveWorld(targetObject, position, time).Ease(*ease).OnComplete(onEnd);
}

void TransformPositionAnimation::OnStart() {
  if (shouldAnimateOnStart) Animate(animationStartSpeed, 0);
}

void TransformPositionAnimation::MoveToTarget(float time) {
  Animate(time, targetPosition, EasyType::none, {this, [this] { onAnimationEnd.Emit(); }});
}

}  // namespace Vantor::Marrek::CustomAnimations

namespace Vantor::Kelvaro::Application::SlimeUI {

constexpr float PRESSED_SCALE = 0.9f;
constexpr float PRESS_TIME = 0.1f;

// Measured from the starting scale and not the present one: a scale of 2 goes to 1.8, however
// often it is pressed.
void ButtonUpDownAnimation::AnimateDown() { Tween::Scale(Object(), initialScale_ * PRESSED_SCALE, PRESS_TIME); }

void ButtonUpDownAnimation::AnimateUp() { Tween::Scale(Object(), initialScale_, PRESS_TIME); }

}  // namespace Vantor::Kelvaro::Application::SlimeUI
