// Small handles on the canvas group of their own object, for connecting to signals.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/Vantor.h"

namespace Vantor {

/// Fades the group in from its present alpha.
class FadeCanvasGroupIn : public Component {
 public:
  void Animate() {
    Animate(animTime, {this, [this] { animationFinishEvent.Emit(); }});
  }
  void Animate(float animationTime, Action animationFinish) {
    Tween::Alpha(Object().Get<CanvasGroup>(), 1, animationTime).OnComplete(animationFinish);
  }

  float animTime = 0;
  Signal<> animationFinishEvent;
};

/// Sets the group's two flags.
class CanvasGroupSetter : public Component {
 public:
  void SetInteractable(bool interactable) { Object().Get<CanvasGroup>()->interactable = interactable; }
  void SetBlocksRaycasts(bool blocksRaycasts) { Object().Get<CanvasGroup>()->blocksPointer = blocksRaycasts; }
};

}  // namespace Vantor
