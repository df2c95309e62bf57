/*
 * Moves a knob along a horizontal track with the finger and starts the call when it is released at
 * the goal. A press sets isMoving_, OnUpdate then follows the touch in each frame, and LetGo
 * clears the flag and sends the knob home. The glides share one tween handle, so a new one
 * replaces the last.
 */
#include "home/onboarding/WatchSlideButton.h"

#include "framework/ui/input/SingleTouchInteration.h"
#include "home/onboarding/OnboardingSceneManager.h"

namespace Vantor::Kelvaro::Onboarding::Call {
namespace {

using namespace Marrek::Interactions;

constexpr float TO_GOAL_TIME = 0.05f, TO_START_TIME = 0.1f, SPRING_BACK_TIME = 0.2f;
/// How near the end the knob must be, as a share of the track.
constexpr float TOLERANCE = 0.01f;

}  // namespace

void WatchSlideButton::OnPress(const PointerEvent& event) {
  Control::OnPress(event);
  isMoving_ = true;
}

void WatchSlideButton::OnUpdate() {
  if (!isMoving_) return;
  // A touch that is gone springs the knob back without answering; StartCall is reached only from
  // OnRelease.
  if (!SingleTouchInteration::hasTouch()) return LetGo();
  const float x = SingleTouchInteration::GetSingleTouchPosition().x, goalX = slideGoal.WorldPosition().x;
  if (x > StartX() && x < goalX) {
    glide_.Cancel();
    Object().SetWorldPosition(Vec2(x, Object().WorldPosition().y));
  } else if (x > goalX) {
    GlideTo(slideGoal.Position(), TO_GOAL_TIME);
  } else {
    GlideTo(initialPosition_, TO_START_TIME);
  }
}

void WatchSlideButton::OnRelease(const PointerEvent& event) {
  Control::OnRelease(event);
  LetGo();
  const float goalX = slideGoal.WorldPosition().x;
  // The tolerance grows with the track: over 500 pixels the knob must be within 5 of the goal.
  if (std::abs(Object().WorldPosition().x - goalX) <= TOLERANCE * (goalX - StartX())) {
    OnboardingSceneManager::Instance->StartCall();
  }
}

void WatchSlideButton::LetGo() {
  isMoving_ = false;
  GlideTo(initialPosition_, SPRING_BACK_TIME);
}

void WatchSlideButton::GlideTo(Vec3 position, float seconds) {
  // Begun anew in every frame, a glide would never arrive.
  if (glide_ && glideEnd_ == position) return;
  glide_.Cancel();
  glideEnd_ = position;
  glide_ = Tween::Move(Object(), position, seconds);
}

}  // namespace Vantor::Kelvaro::Onboarding::Call
