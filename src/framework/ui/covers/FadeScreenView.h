#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek {

/// A scene's cover: an opaque sheet with a round hole that closes and opens. `Kit::ScreenFade` builds one.
class FadeScreenView : public Component {
 public:
  static inline Ref<FadeScreenView> Instance;

  /// Uncovers the screen: the hole grows from nothing.
  void FadeOut(Action callback = {}) { fadeOut = Resize(0, maxSize, std::move(callback)); }
  /// Covers the screen.
  void FadeIn(Action callback = {}) { fadeIn = Resize(maxSize, 0, std::move(callback)); }
  void FadeOutImmediately() { SetSize(maxSize); }
  void CancelAnimations();

  /// The hole.
  Node rectTransform;
  /// The width at which the hole shows the whole screen.
  float maxSize = 4200;
  float transitionTime = 0.6f;

 protected:
  void OnWake() override { Instance = this; }

 private:
  TweenHandle Resize(float from, float to, Action callback);
  void SetSize(float size);

  TweenHandle fadeIn, fadeOut;
};

/// Paints everything but the circle inside its object's rectangle. Only the covered part costs any drawing.
class HoleCover : public Graphic {
 public:
  void Paint(Painter& painter, Color shade) override;

  Color rim;
};

}  // namespace Vantor::Marrek
