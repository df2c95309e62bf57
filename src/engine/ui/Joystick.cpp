/*
 * Turns presses on screen controls into stick values and held buttons, and lets game code read
 * them by name together with the Input keys. Joystick and HoldButton extend Control's press
 * handling and call it first, because the pressed state it sets decides whether Follow moves the
 * stick. VirtualInput then goes through the live controls on each query and keeps no state of its
 * own.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Engine {

void Joystick::OnPress(const PointerEvent& event) {
  Control::OnPress(event);
  if (IsInteractable()) Follow(event);
}

void Joystick::OnRelease(const PointerEvent& event) {
  Control::OnRelease(event);
  Release();
}

void Joystick::OnDisable() {
  Control::OnDisable();
  Release();
}

// The reach only has to be non-zero here, as SetValue divides by it.
void Joystick::Release() { SetValue({0, 0}, 1); }

void Joystick::Follow(const PointerEvent& event) {
  const std::optional<Vec2> point = ScreenToLocal(Object(), event.position);
  // While the control is not pressed, the stick keeps its last value.
  if (!point || !IsPressed()) return;
  const Rect rect = Object().LocalRect();
  const float reach = radius > 0 ? radius : rect.Size().x / 2;
  if (reach <= 0) return;
  SetValue(*point - rect.Center(), reach);
}

void Joystick::SetValue(Vec2 offset, float reach) {
  const Vec2 value = offset / reach;
  // The value stops at length 1 but listeners get the raw offset. An offset of (30, 40) with a
  // reach of 25 gives (0.6, 0.8), puts the knob at (15, 20) and emits (30, 40).
  value_ = glm::length(value) > 1 ? Normalized(value) : value;
  if (knob) knob.SetAnchoredPosition(value_ * reach);
  // Control's OnDisable already calls the virtual OnRelease, so a second Release follows; this
  // check keeps it silent.
  if (offset == offset_) return;
  offset_ = offset;
  onOffsetChanged.Emit(offset);
}

bool HoldButton::WentDown() const { return held_ && downFrame_ == Time::FrameCount(); }

void HoldButton::OnPress(const PointerEvent& event) {
  Control::OnPress(event);
  // Control's OnPress does not say whether it accepted the press, so the test is repeated.
  if (!IsInteractable()) return;
  held_ = true;
  downFrame_ = Time::FrameCount();
}

void HoldButton::OnRelease(const PointerEvent& event) {
  Control::OnRelease(event);
  held_ = false;
}

void HoldButton::OnDisable() {
  Control::OnDisable();
  held_ = false;
}

namespace VirtualInput {

float GetAxis(std::string_view name) {
  float sum = 0;
  for (const Joystick* stick : Joystick::Live()) {
    if (stick->horizontalAxis == name) sum += stick->Value().x;
    if (stick->verticalAxis == name) sum += stick->Value().y;
  }
  if (name == "Horizontal") sum += Input::Arrows().x;
  if (name == "Vertical") sum += Input::Arrows().y;
  // Several sources may share a name: a stick at 0.8 and an arrow at 1 still give 1, and opposite
  // ones cancel out.
  return std::clamp(sum, -1.0f, 1.0f);
}

bool GetButton(std::string_view name) {
  for (const HoldButton* button : HoldButton::Live()) {
    if (button->buttonName == name && button->IsHeld()) return true;
  }
  return name == "Jump" && Input::IsDown(Key::Jump);
}

bool GetButtonDown(std::string_view name) {
  for (const HoldButton* button : HoldButton::Live()) {
    if (button->buttonName == name && button->WentDown()) return true;
  }
  return name == "Jump" && Input::WasPressed(Key::Jump);
}

}  // namespace VirtualInput
}  // namespace Engine
