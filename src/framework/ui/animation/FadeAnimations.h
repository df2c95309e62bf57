// Components that fade graphics in and out. They change only the alpha, linearly and on scaled time. A second fade does
// not cancel the first.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::CustomAnimations {

/// What every fade offers.
class FadeAnimation : public Component {
 public:
  virtual void Animate(float time) = 0;
  /// Also runs `action` after `time`, unless the object goes inactive first.
  void AnimateWithAction(float time, Action action);

  Signal<> onAnimationEnd;

 protected:
  /// Fades from `from`, or from the present alpha, and fires `onAnimationEnd`. Does nothing without a graphic.
  void FadeAndReport(Ref<Component> graphic, std::optional<float> from, float to, float time);
};

/// A fade that can play by itself when it starts.
class StartingFade : public FadeAnimation {
 public:
  bool shouldAnimateOnStart = false;
  /// In seconds.
  float animationStartSpeed = 0;

 protected:
  void OnStart() override;
};

/// A fade of one graphic: the first of the four that is set.
class GraphicFade : public StartingFade {
 public:
  Ref<CanvasGroup> canvasGroup;
  Ref<Image> image;
  Ref<Label> tmText;
  Ref<SpriteRenderer> sprite;

 protected:
  Ref<Component> Chosen() const;
};

/// A canvas group fades in from its present alpha, anything else from 0.
class FadeInGraphicAnimation : public GraphicFade {
 public:
  void Animate(float time) override;
  /// Of `sprite` only.
  void SetInitialAlpha(float alpha);

  /// Makes the graphic transparent on waking.
  bool shouldStartFade = false;

 protected:
  void OnWake() override;
};

/// Fades out from the present alpha.
class FadeOutGraphicAnimation : public GraphicFade {
 public:
  void Animate(float time) override { FadeAndReport(Chosen(), std::nullopt, 0, time); }
};

/// Graphics that fade together.
struct GraphicLists {
  std::vector<Ref<Component>> AllGraphics() const;

  std::vector<Ref<CanvasGroup>> canvasGroups;
  std::vector<Ref<Image>> images;
  std::vector<Ref<Label>> tmTexts;
  std::vector<Ref<SpriteRenderer>> sprites;
};

/// Fades everything listed from 0 to 1, and reports the end once.
class MultiFadeInAnimator : public StartingFade, public GraphicLists {
 public:
  void Animate(float time) override;

  std::vector<Ref<FadeInGraphicAnimation>> fadeInList;
  /// Makes the listed graphics, and the sprites of `fadeInList`, transparent on waking.
  bool shouldStartFade = false;

 protected:
  void OnWake() override;
};

/// Fades everything listed from 1 to 0. It reports the end of each listed graphic, and then once more for the whole.
class MultiFadeOutAnimator : public FadeAnimation, public GraphicLists {
 public:
  void Animate(float time) override;

  std::vector<Ref<FadeOutGraphicAnimation>> fadeOutList;
};

/// The kind of the fade-ins below, for whoever holds one without caring what it fades.
class IFadeInAnimation : public FadeAnimation {};

/// Fades the `T` on its own object, which it finds when it starts. A canvas group goes on from its present alpha.
template <class T, class Base>
class OwnGraphicFade : public Base {
 public:
  void Animate(float time) override {
    constexpr float END = std::is_same_v<Base, IFadeInAnimation> ? 1 : 0;
    this->FadeAndReport(graphic, std::is_same_v<T, CanvasGroup> ? std::nullopt : std::optional(1 - END), END, time);
  }

  Ref<T> graphic;

 protected:
  void OnStart() override { graphic = this->Object().template Get<T>(); }
};

using FadeInGroupLeanAnimation = OwnGraphicFade<CanvasGroup, IFadeInAnimation>;
using FadeInImageLeanAnimation = OwnGraphicFade<Image, IFadeInAnimation>;
using FadeInSpriteLeanAnimation = OwnGraphicFade<SpriteRenderer, IFadeInAnimation>;
using FadeInTextLeanAnimation = OwnGraphicFade<Label, IFadeInAnimation>;
using FadeOutGroupLeanAnimation = OwnGraphicFade<CanvasGroup, FadeAnimation>;
using FadeOutImageLeanAnimation = OwnGraphicFade<Image, FadeAnimation>;
using FadeOutSpriteLeanAnimation = OwnGraphicFade<SpriteRenderer, FadeAnimation>;
using FadeOutTextLeanAnimation = OwnGraphicFade<Label, FadeAnimation>;

/// For a fade-out that is not a component.
class IFadeOutAnimation {
 public:
  virtual ~IFadeOutAnimation() = default;
  virtual void Animate(float time) = 0;
};

/// Marks a component as an animation.
class ISimpleAnimation : public Component {};

}  // namespace Vantor::Marrek::CustomAnimations
