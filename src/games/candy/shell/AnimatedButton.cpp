/*
 * Answers a tap with a short squeeze, a delayed signal and a timed lock, all started by Click.
 */
#include "games/candy/shell/AnimatedButton.h"

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace Tessaro::Core {

void AnimatedButton::OnClick(const Engine::PointerEvent& event) {
  if (event.finger == 0) Click();
}

void AnimatedButton::Click() {
  if (!IsInteractable() || blockInput_) return;
  blockInput_ = true;
  if (Object().IsActive()) {
    Engine::Tween::Scale(Object(), Engine::Vec3(0.9f, 0.9f, 1), 0.05f);
    // Waits for the shrink to end and finishes at 0.1 s, just when the signal is due.
    Engine::Tween::Scale(Object(), Engine::Vec3(1, 1, 1), 0.05f).Delay(0.05f);
  }
  After(Engine::Seconds(0.1f), [this] { onClick.Emit(); });
  After(Engine::Seconds(0.5f), [this] { blockInput_ = false; });
}

}  // namespace Tessaro::Core
