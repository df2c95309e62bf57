#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// A value chosen by pressing or dragging, from left to right. With `interactable` off and a white `disabledTint` it is
/// a progress bar.
class Slider : public Control, public DragHandler {
 public:
  Slider() { pressedScale = 1; }

  float Value() const { return value_; }
  /// From 0 at `min` to 1 at `max`.
  float Fraction() const { return InverseLerp(min, max, value_); }
  /// Holds the value to the range, and fires `onChanged` if that is a change.
  void SetValue(float value);
  void SetValueSilently(float value);

  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { Follow(event); }
  /// The finger keeps hold of a slider wherever it goes.
  void OnPointerExit(const PointerEvent&) override {}

  float min = 0, max = 1;
  bool wholeNumbers = false;
  /// The slider moves their horizontal anchors: `fill` reaches from its parent's left edge to the value, and `handle`
  /// hangs at the value. The track is the handle's parent, or else this object. Either may be empty.
  Node fill, handle;
  Signal<float> onChanged;

 protected:
  void OnWake() override { SetValueSilently(value_); }

 private:
  void Follow(const PointerEvent& event);

  float value_ = 0;
};

}  // namespace Engine
