#pragma once

#include "engine/ui/Image.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// Pops the offer of a turbo start in and out.
class TurboModalController : public Component {
 public:
  void Show();
  void Hide(Action finishCallback);

  Node wrapper;
  Ref<Image> backgroundImage;
  Node closeImage;
  float time = 0.15f;
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
