#include "engine/ui/LookArea.h"

namespace Engine {

void LookArea::OnDragBegin(const PointerEvent& event) {
  if (finger_ >= 0) return;
  finger_ = event.finger;
  moved_ += event.delta;
}

void LookArea::OnDrag(const PointerEvent& event) {
  if (event.finger == finger_) moved_ += event.delta;
}

void LookArea::OnDragEnd(const PointerEvent& event) {
  if (event.finger == finger_) finger_ = -1;
}

void LookArea::OnRelease(const PointerEvent& event) {
  if (event.finger == finger_) finger_ = -1;
}

// Reported late, so that a camera that turns by it has what every finger did this frame.
void LookArea::OnLateUpdate() {
  delta_ = std::exchange(moved_, Vec2(0)) * multiplier;
  if (delta_ != Vec2(0)) onLook.Emit(delta_);
}

void LookArea::OnDisable() {
  finger_ = -1;
  moved_ = delta_ = Vec2(0);
}

}  // namespace Engine
