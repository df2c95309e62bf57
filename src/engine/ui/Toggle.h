#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Toggle;

/// Of the toggles that name this group, at most one is on.
class ToggleGroup : public Component {
 public:
  /// The one that is on, if any.
  Ref<Toggle> Selected() const { return selected_; }

  /// Whether a tap on the one that is on switches it off.
  bool allowNone = false;

 private:
  friend class Toggle;
  Ref<Toggle> selected_;
};

/// A control that each tap switches on or off.
class Toggle : public Control {
 public:
  bool IsOn() const { return on_; }
  /// Fires `onChanged` if that is a change; first for the toggle of the group that goes off.
  void SetOn(bool on) { Change(on, true); }
  void SetOnSilently(bool on) { Change(on, false); }
  void SetGroup(Ref<ToggleGroup> group);

  void OnClick(const PointerEvent& event) override;

  /// Active only while the toggle is on, and only while it is off. Either may be empty.
  Node onLook, offLook;
  Signal<bool> onChanged;

 protected:
  void OnWake() override { ShowState(); }

 private:
  void Change(bool on, bool notify);
  void ShowState();

  bool on_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace Engine
