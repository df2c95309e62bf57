/*
 * Clicks and both setters end in `Change`, which keeps the group's `selected_` in step with its
 * toggles.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  // Without this, naming the same group again would switch this toggle off below.
  if (group_ && group_->selected_.Get() == this) group_->selected_ = nullptr;
  group_ = group;
  if (!group_ || !on_) return;
  if (group_->selected_) group_->selected_->SetOnSilently(false);
  group_->selected_ = this;
}

void Toggle::OnClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  onAnyClick.Emit(*this);
  if (!on_ || !group_ || group_->allowNone) SetOn(!on_);
}

void Toggle::Change(bool on, bool notify) {
  if (on == on_) return;
  on_ = on;
  ShowState();
  if (group_ && on) {
    // `selected_` already names this toggle when the previous one goes off, so the nested call
    // does not clear it.
    if (const Ref<Toggle> previous = std::exchange(group_->selected_, this)) previous->Change(false, notify);
  } else if (group_ && group_->selected_.Get() == this) {
    group_->selected_ = nullptr;
  }
  if (notify) onChanged.Emit(on);
}

void Toggle::ShowState() {
  if (onLook) onLook.SetActive(on_);
  if (offLook) offLook.SetActive(!on_);
}

}  // namespace Engine
