/*
 * Turns the stick's offset into a scaled, filtered target that the output approaches with each
 * fixed step. Follow sets the target, OnFixedStep eases towards it and emits, and Output skips the
 * easing for a zero, so a released stick stops without waiting for a step.
 */
#include "world/input/UIVirtualJoystick.h"

#include <algorithm>

namespace Vantor::Kelvaro::Metaverse {
namespace {

bool IsZero(Vec2 value) { return glm::dot(value, value) < 1e-10f; }

}  // namespace

void UIVirtualJoystick::OnWake() {
  stick_ = Object().Get<Joystick>();
  if (!stick_) return;
  if (!handleRect) handleRect = stick_->knob;
  stick_->knob = {};
  stick_->onOffsetChanged.Connect(*this, [this](Vec2 offset) { Follow(offset); });
}

void UIVirtualJoystick::OnStart() { CentreKnob(); }

void UIVirtualJoystick::OnDestroy() {
  if (stick_) stick_->onOffsetChanged.Disconnect(*this);
}

void UIVirtualJoystick::SetInput(std::shared_ptr<IInputFilter> filter) {
  // A null filter keeps the present one, because Follow dereferences it unchecked.
  if (filter) _inputFilter = std::move(filter);
}

void UIVirtualJoystick::Follow(Vec2 offset) {
  // The stick says zero only when the finger lifts, or sits on the very middle, which comes to the same.
  if (IsZero(offset)) return StopJoystick();
  const Vec2 size = Object().LocalRect().Size();
  if (size.x <= 0 || size.y <= 0) return;
  // On a stick 200 wide, an offset of 40 gives 40 / 200 * 2.5 = 0.5, and 80 gives 1.
  Vec2 pointer = offset / size * POINTER_SCALE;
  _inputFilter->FilterInput(pointer);
  // Only the knob is held to length 1; the output keeps the longer push.
  const Vec2 knob = glm::length(pointer) > 1 ? Normalized(pointer) : pointer;
  Vec2 output = pointer;
  if (invertXOutputValue) output.x = -output.x;
  if (invertYOutputValue) output.y = -output.y;
  Output(output * magnitudeMultiplier);
  if (handleRect) handleRect.SetAnchoredPosition(knob * joystickRange);
}

void UIVirtualJoystick::Output(Vec2 value) {
  _targetPointerPosition = value;
  if (!IsZero(value)) return;
  _currentPointerPosition = value;
  joystickOutputEvent.Emit(value);
}

void UIVirtualJoystick::OnFixedStep() {
  // With a target of 1 and an acceleration of 0.1, a start at 0 gives 0.1, 0.19, then 0.271.
  _currentPointerPosition +=
      (_targetPointerPosition - _currentPointerPosition) * std::clamp(inputAcceleration, 0.0f, 1.0f);
  if (!IsZero(_currentPointerPosition)) joystickOutputEvent.Emit(_currentPointerPosition);
}

void UIVirtualJoystick::StopJoystick() {
  Output(Vec2(0));
  CentreKnob();
}

void UIVirtualJoystick::CentreKnob() {
  if (handleRect) handleRect.SetAnchoredPosition(Vec2(0));
}

}  // namespace Vantor::Kelvaro::Metaverse
