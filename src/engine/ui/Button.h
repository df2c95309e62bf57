#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// Makes its object, and whatever is drawn below it, a button:
///
///   node.Add<Button>().onClick.Connect(menu, &PauseMenu::Resume);
class Button : public Control {
 public:
  /// Acts as a tap does: not at all unless interactable.
  void Click();
  void OnClick(const PointerEvent&) override { Click(); }

  Signal<> onClick;
};

}  // namespace Engine
