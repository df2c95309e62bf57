/*
 * Turns pointer events into click and press signals, with one check of the dialogs in front shared
 * by both ways of clicking.
 */
#include "framework/ui/input/ClickableGameElement.h"

namespace Vantor::Marrek::Interactions {

void ClickableGameElement::FireClick() {
  if (!isEnabled || dialogsInFront > 0) return;
  for (Node object : pressedVanishObjects) {
    if (object) object.SetActive(false);
  }
  onSelect.Emit();
  onClick.Emit();
}

void ClickableGameElement::OnPress(const PointerEvent&) {
  underFinger_ = true;
  // Remembered until the finger lifts, so that `OnClick` does not fire a second time for the same
  // press.
  clickedOnDown_ = clickOnDown && TakesPress();
  if (clickedOnDown_) {
    FireClick();
  } else {
    onPress.Emit();
  }
}

void ClickableGameElement::OnRelease(const PointerEvent&) { LoseFinger(); }

void ClickableGameElement::OnClick(const PointerEvent&) {
  if (!clickedOnDown_ && !isDragging && TakesPress()) FireClick();
}

void ClickableGameElement::OnPointerExit(const PointerEvent&) { LoseFinger(); }

void ClickableGameElement::LoseFinger() {
  // Sliding off and then lifting both arrive here, but only the first emits.
  if (std::exchange(underFinger_, false)) onReleasePress.Emit();
}

}  // namespace Vantor::Marrek::Interactions
