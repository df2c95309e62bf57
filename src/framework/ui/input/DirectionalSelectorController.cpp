/*
 * Moves a selection between linked elements with the arrow keys and clicks the selected one with
 * the submit key. The controller reads the keys, and the element finds its neighbour and emits the
 * signals. A separate controller simply maps the same keys to signals.
 */
#include "framework/ui/input/DirectionalSelectorController.h"

#include "engine/input/Input.h"
#include "engine/runtime/Device.h"

namespace Vantor::Marrek::Controllers {
namespace {

/// In the order of `Direction`, which is also their precedence within a frame.
constexpr std::array ARROWS{Key::Up, Key::Right, Key::Down, Key::Left};

}  // namespace

void DirectionalSelectorController::DisableController() {
  if (currentSelectedElement) currentSelectedElement->Disable();
  isEnable = false;
}

void DirectionalSelectorController::OnStart() {
  // Without a first selection `OnUpdate` returns early, so the keys do nothing on the other
  // platforms.
  if (!isHardControlsEnabled || Device::PLATFORM != Device::Platform::Other) {
    isEnable = false;
    return;
  }
  // `firstSelection` must be set wherever the controls are on, as it is used without a test.
  currentSelectedElement = firstSelection;
  currentSelectedElement->SelectElement();
}

void DirectionalSelectorController::OnUpdate() {
  if (!currentSelectedElement) return;
  const auto arrow = std::ranges::find_if(ARROWS, Input::WasPressed);
  if (arrow != ARROWS.end()) {
    // The position in ARROWS is the direction: Down is found at index 2 and becomes the
    // `Direction` of value 2.
    currentSelectedElement->MoveSelection(static_cast<Direction>(arrow - ARROWS.begin()));
  } else if (Input::WasPressed(Key::Submit)) {
    currentSelectedElement->OnItemClicked();
  }
}

void SelectableElement::MoveSelection(DirectionalSelectorController::Direction direction) {
  const auto side = static_cast<size_t>(direction);
  // Listed in the order of `Direction`, as are the signals below; changing one order means
  // changing all of them.
  if (const auto neighbour = std::array{upElement, rightElement, downElement, leftElement}.at(side)) {
    Disable();
    neighbour->SelectElement();
  }
  // Emitted even when there is no neighbour on that side and the selection stays where it is.
  std::array{&onUp, &onRight, &onDown, &onLeft}.at(side)->Emit();
}

void SelectableElement::ShowIndicator(bool shown) {
  if (selectIndicator) selectIndicator.SetActive(shown);
}

void GeneralArrowController::OnUpdate() {
  const std::pair<Key, const Signal<>*> bindings[] = {
      {Key::Up, &onUp}, {Key::Right, &onRight}, {Key::Down, &onDown}, {Key::Left, &onLeft}, {Key::Submit, &onClick}};
  for (const auto& [key, signal] : bindings) {
    // One signal a frame at most: with Up and Submit pressed together, only `onUp` is emitted.
    if (Input::WasPressed(key)) return signal->Emit();
  }
}

}  // namespace Vantor::Marrek::Controllers
