#pragma once

#include "engine/input/Pointer.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::Interactions {

/// A count that never goes below zero, and otherwise reads and writes like an `int`.
class NonNegativeCount {
 public:
  constexpr NonNegativeCount(int value = 0) : value_(std::max(value, 0)) {}
  operator int() const { return value_; }
  void operator++() { ++value_; }
  void operator--() { *this = value_ - 1; }

 private:
  int value_;
};

/// Something in a scene that a child taps: an island, a toy, a character. In the world its object needs a `TapArea`.
/// Taps do not count while a dialog or a speech is in front, while clicks are blocked, or at the end of a drag.
class ClickableGameElement : public Component, public PressHandler {
 public:
  /// Whatever stands in front of the scene adds one, and takes it back when it goes: `++dialogsInFront`.
  static inline NonNegativeCount dialogsInFront;
  static inline bool clickBlocked = false;
  /// Set by the hubs' drag handlers from the start of a drag to its end.
  static inline bool isDragging = false;

  static void EnableClicks() { dialogsInFront = 0; }
  static void BlockClicks() { clickBlocked = true; }
  static void UnblockClicks() { clickBlocked = false; }

  /// The click itself. Only `isEnabled` and the dialogs in front hold it back.
  void FireClick();

  bool TakesPress() const override { return isEnabled && dialogsInFront == 0 && !clickBlocked; }
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  /// Clicks as the finger comes down, and not again when it lifts.
  bool clickOnDown = false;
  Signal<> onClick;
  /// The pressed look begins, and ends when the finger slides off or lifts.
  Signal<> onPress, onReleasePress;
  /// Just before `onClick`.
  Signal<> onSelect;
  /// Hidden by a click.
  std::vector<Node> pressedVanishObjects;
  bool isEnabled = true;

 private:
  void LoseFinger();

  bool underFinger_ = false;
  bool clickedOnDown_ = false;
};

/// Lets a signal of the interface set and clear the block.
class GameElementClickBlocker : public Component {
 public:
  void BlockClicks() { ClickableGameElement::BlockClicks(); }
  void UnblockClicks() { ClickableGameElement::UnblockClicks(); }
};

}  // namespace Vantor::Marrek::Interactions
