/*
 * Presses and drags both end in `Follow`, which turns the pointer's place along the track into a
 * value. `SetValueSilently` alone writes that value, and moves the anchors with it.
 */
#include "engine/ui/Slider.h"

namespace Engine {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before) onChanged.Emit(value_);
}

void Slider::SetValueSilently(float value) {
  if (std::isnan(value)) value = min;
  // `std::clamp` needs its bounds in order, so a `max` below `min` counts as `min`: 5 and 3 give
  // 5.
  value_ = std::clamp(wholeNumbers ? std::round(value) : value, min, std::max(min, max));
  if (fill) fill.SetAnchors({0, fill.AnchorMin().y}, {Fraction(), fill.AnchorMax().y});
  if (handle) handle.SetAnchors({Fraction(), handle.AnchorMin().y}, {Fraction(), handle.AnchorMax().y});
}

void Slider::OnPress(const PointerEvent& event) {
  Control::OnPress(event);
  Follow(event);
}

void Slider::Follow(const PointerEvent& event) {
  const Node track = handle ? handle.Parent() : Object();
  const std::optional<Vec2> point = ScreenToLocal(track, event.position);
  if (!point || !IsInteractable()) return;
  SetValue(Lerp(min, max, InverseLerp(track.LocalRect().min.x, track.LocalRect().max.x, point->x)));
}

}  // namespace Engine
