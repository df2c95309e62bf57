#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Canvas.h"

namespace Engine {

/// What buttons, toggles, sliders and fields share. A control is hit anywhere in its object's rectangle. It squashes
/// while pressed and dims while `interactable` is off. Both change only how its branch is drawn, so its scale and
/// colours are free for tweens.
class Control : public Component, public PressHandler, public BranchEffect {
 public:
  /// Enabled, `interactable`, and under no `CanvasGroup` that forbids it.
  bool IsInteractable() const;
  /// A finger went down on it, and is still over it.
  bool IsPressed() const { return pressed_; }

  bool TakesPress() const override { return IsInteractable(); }
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;

  float DrawnScale() const override;
  Color DrawnTint() const override { return interactable ? WHITE : disabledTint; }

  bool interactable = true;
  /// 1 for no squash.
  float pressedScale = 0.92f;
  /// White for a control that has a disabled look of its own.
  Color disabledTint{0.66f, 0.66f, 0.72f};

  Signal<bool> onPressedChanged;
  /// For the app's tap sound: a finger went down on a control; a button or a toggle was clicked (before its listeners).
  static inline Signal<Control&> onAnyPress, onAnyClick;

 protected:
  void OnDisable() override;

 private:
  void SetPressed(bool pressed);

  bool held_ = false;
  bool pressed_ = false;
  /// When `pressed_` last changed, and the scale that the spring set out from then.
  std::optional<double> changedAt_;
  float scaleAtChange_ = 1;
};

}  // namespace Engine
