// Thumb controls for steering: a stick and hold buttons, each kept by a finger of its own, so that one thumb can steer
// while the other holds a button. Whatever steers reads them by name, and the arrow keys and the jump key stand in:
//
//   const Vec2 wish(VirtualInput::GetAxis("Horizontal"), VirtualInput::GetAxis("Vertical"));
//   if (VirtualInput::GetButton("Jump")) Sprint();
#pragma once

#include <string_view>

#include "engine/ui/Control.h"

namespace Engine {

/// A stick on a canvas. The finger that presses it drags the knob anywhere within `radius` of the middle, and keeps it
/// wherever it goes until it lifts; the knob then springs back.
class Joystick : public Control, public DragHandler, public Roster<Joystick> {
 public:
  Joystick() { pressedScale = 1; }

  /// From -1 to 1 on each axis, no longer than 1.
  Vec2 Value() const { return value_; }
  /// Where the finger is from the middle, in this object's units, wherever it has gone; zero once it lifts.
  Vec2 Offset() const { return offset_; }

  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { Follow(event); }
  void OnPointerExit(const PointerEvent&) override {}
  void OnPointerEnter(const PointerEvent&) override {}

  std::string horizontalAxis = "Horizontal", verticalAxis = "Vertical";
  /// Each change of the offset, with the new one: whoever reads the finger in its own way follows it here.
  Signal<Vec2> onOffsetChanged;
  /// Moved to show the value; may be empty.
  Node knob;
  /// How far the knob goes, in this object's units; half of its width if 0.
  float radius = 0;

 protected:
  void OnDisable() override;

 private:
  void Follow(const PointerEvent& event);
  void SetValue(Vec2 offset, float reach);
  void Release();

  Vec2 value_{0}, offset_{0};
};

/// A button that counts while a finger is on it, even one that has slid off, until that finger lifts.
class HoldButton : public Control, public Roster<HoldButton> {
 public:
  bool IsHeld() const { return held_; }
  /// A finger came down on it in this frame.
  bool WentDown() const;

  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

  std::string buttonName = "Jump";

 protected:
  void OnDisable() override;

 private:
  bool held_ = false;
  int64_t downFrame_ = -1;
};

namespace VirtualInput {

/// The sticks that feed the axis, and the arrow keys for "Horizontal" and "Vertical", added up and held to -1..1.
float GetAxis(std::string_view name);
/// Any button of that name is held; for "Jump", also the jump key.
bool GetButton(std::string_view name);
/// One of them went down in this frame.
bool GetButtonDown(std::string_view name);

}  // namespace VirtualInput
}  // namespace Engine
