// Choosing with the arrow keys, for devices that have them.
#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::Controllers {

class SelectableElement;

/// Sends the arrows and the submit key to the current element of a grid. It switches itself off on phones and tablets.
class DirectionalSelectorController : public Component {
 public:
  enum class Direction { UP, RIGHT, DOWN, LEFT };

  static inline Ref<DirectionalSelectorController> Instance;
  static inline bool isHardControlsEnabled = false;

  void DisableController();
  /// Moving the indicator does not change the current element: the builder connects the direction signals to this.
  void NotifyNewItemSelected(Ref<SelectableElement> element) { currentSelectedElement = element; }

  Ref<SelectableElement> firstSelection, currentSelectedElement;
  bool isEnable = true;

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnUpdate() override;
};

/// One cell of the grid, which knows its neighbours.
class SelectableElement : public Component {
 public:
  void SelectElement() { ShowIndicator(true); }
  void Disable() { ShowIndicator(false); }
  void OnItemClicked() { onClick.Emit(); }
  /// Hands the indicator to the neighbour, if there is one, and fires that direction's signal in any case.
  void MoveSelection(DirectionalSelectorController::Direction direction);

  Ref<SelectableElement> upElement, rightElement, downElement, leftElement;
  Node selectIndicator;
  Signal<> onClick, onUp, onRight, onDown, onLeft;

 private:
  void ShowIndicator(bool shown);
};

/// Turns the arrows and the submit key into signals; at most one a frame.
class GeneralArrowController : public Component {
 public:
  Signal<> onUp, onRight, onDown, onLeft, onClick;

 protected:
  void OnUpdate() override;
};

/// Marks an object that acts on the arrows by itself.
class DirectionalWithArrowAction : public Component {};

}  // namespace Vantor::Marrek::Controllers
