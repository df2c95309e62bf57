#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Image.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Avatar {

/// The panel that presents a new child's gem: it turns over and is set into an amulet, which lights up.
class GemSwitch : public Component {
 public:
  void StartCanvas(const Sprite& gemSprite, const Sprite& gemSpriteTop);
  void AnimateGemSelection(Action onAnimationEnd);

  // The events of the panel's animation.
  void PlayPanelTurnOnSound() const;
  void OnAnimationEnd() const { onAnimationEnd_(); }

  AudioClip panelTurnOnAudio;
  Ref<Image> gemImage, gemImageTop;
  Node spotLight, spotLightAnimTarget;
  Ref<Animator> animator;

 private:
  Action onAnimationEnd_;
};

}  // namespace Vantor::Kelvaro::Avatar
