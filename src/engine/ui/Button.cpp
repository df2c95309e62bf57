/*
 * Passes a click on as two signals, the shared one first.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Click() {
  if (!IsInteractable()) return;
  onAnyClick.Emit(*this);
  onClick.Emit();
}

}  // namespace Engine
