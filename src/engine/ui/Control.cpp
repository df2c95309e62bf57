#include "engine/ui/Control.h"

#include "engine/core/Clock.h"

namespace Engine {
namespace {

// The squash is a damped spring, worked out from the time of the last change so that an idle control costs nothing.
constexpr float PRESS_DAMPING = 35;
constexpr float RELEASE_DAMPING = 11;
/// In radians a second.
constexpr float RELEASE_WOBBLE = 26;
constexpr float SETTLE_TIME = 0.6f;

/// The frame clock stands still behind an overlay, whose own controls must squash too.
double WallSeconds() { return Clock::Now().UnixMilliseconds() / 1000.0; }

}  // namespace

bool Control::IsInteractable() const { return interactable && IsEnabled() && CanvasGroup::AllowsInteraction(Object()); }

void Control::OnPress(const PointerEvent&) {
  if (!IsInteractable()) return;
  held_ = true;
  onAnyPress.Emit(*this);
  SetPressed(true);
}

void Control::OnRelease(const PointerEvent&) {
  held_ = false;
  SetPressed(false);
}

void Control::OnPointerExit(const PointerEvent&) { SetPressed(false); }
void Control::OnPointerEnter(const PointerEvent&) { SetPressed(held_); }

void Control::OnDisable() {
  OnRelease({});
  changedAt_.reset();
}

void Control::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  // Even the shortest tap springs back from the full squash, so that it is seen.
  scaleAtChange_ = pressed ? DrawnScale() : pressedScale;
  changedAt_ = WallSeconds();
  pressed_ = pressed;
  onPressedChanged.Emit(pressed);
}

float Control::DrawnScale() const {
  const float rest = pressed_ ? pressedScale : 1;
  const float age = changedAt_ ? WallSeconds() - *changedAt_ : SETTLE_TIME;
  if (age < 0 || age >= SETTLE_TIME || !Object().IsRunning()) return rest;
  const float left =
      pressed_ ? std::exp(-PRESS_DAMPING * age) : std::exp(-RELEASE_DAMPING * age) * std::cos(RELEASE_WOBBLE * age);
  return rest + (scaleAtChange_ - rest) * left;
}

}  // namespace Engine
