// The candy screens' button: it pops when pressed, acts 0.1 s later, and takes no second tap for half a second, so a
// double tap acts once.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace Tessaro::Core {

class AnimatedButton : public Engine::Control {
 public:
  void OnClick(const Engine::PointerEvent& event) override;
  /// Acts as a tap of the first finger does.
  void Click();
  bool blockInput() const { return blockInput_; }

  Engine::Signal<> onClick;

 private:
  bool blockInput_ = false;
};

}  // namespace Tessaro::Core
