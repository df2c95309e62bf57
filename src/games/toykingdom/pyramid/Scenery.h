// The scenery that answers a tap with a hint, holds an item to pick up, or spends one.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Renderer.h"
#include "framework/ui/animation/FadeAnimations.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {

using Marrek::CustomAnimations::FadeInGraphicAnimation;
using Marrek::CustomAnimations::FadeOutGraphicAnimation;

class PiramidChestClick : public Component {
 public:
  /// The chest speaks once a visit.
  static inline bool isPlaying = false;

  void OnClick();

  bool hasFirstInteraction = false;

 protected:
  void OnDestroy() override { isPlaying = false; }
};

class PiramidFountainClick : public Component {
 public:
  void OnFountainTopClick();
  void OnFountainBottomClick();

  Ref<FadeOutGraphicAnimation> hippoFadeOutGraphicAnimation;
  AudioClip pickItemClip;
  bool isPicked = false;

 protected:
  void OnDestroy() override;
};

class PiramidPapyrus : public Component {
 public:
  void OnClick();
};

class PiramidPlant : public Component {
 public:
  void OnClick();
};

class PiramidStepsHintClick : public Component {
 public:
  void OnClick();
};

class PiramidWindows : public Component {
 public:
  void OnClick();
};

class PiramidShovel : public Component {
 public:
  void OnClick();

  AudioClip pickObject;
  Ref<FadeOutGraphicAnimation> shovelFadeOut;
  /// Set by the pick itself, so a tap that came too early never spoils it.
  bool isPicked = false;
};

class SunnyWallClick : public Component {
 public:
  void OnClick();

  Signal<> onClick;
};

/// The plaque over the holder, where Drovak taunts the children.
class StoneHolder : public Component {
 public:
  void OnClick();
};

/// The loose brick that hides the stone holder, and then the way to it.
class StoneHolderClick : public Component {
 public:
  void OnClick();

  AudioClip moveBrick;
  Ref<FadeInGraphicAnimation> fadeInCoverOnGround;
  Ref<FadeOutGraphicAnimation> fadeOutCover;
  Ref<SpriteRenderer> uncoverSprite;
  Vec3 stoneFinalPosition{0};
  float animTime = 0.3f;
  bool isAnimating = false;
};

class WarriorStatueClick : public Component {
 public:
  static inline bool hasInteraction = false;

  void OnClick();
  void OnJewelClick();
  /// "warrior1" to "warrior5" for 0 to 4.
  void DisplaySpeech(int speech);

  AudioClip pickObject, stoneFalling;
  Ref<FadeInGraphicAnimation> javelineFadeIn, jewelFadeIn;
  Ref<FadeOutGraphicAnimation> jewelFadeOut, jewelGroundFadeOut;
  Vec3 jewelFallPosition{0};
  float animTime = 0.3f;
  bool isPicked = false;

 protected:
  void OnDestroy() override { hasInteraction = false; }

 private:
  void DropStone();
};

class PiramidSecretWarriorPuzzle : public Component {
 public:
  void OnSickleClick();
  void OnJavelinClick();

  AudioClip pickObject;
  Ref<FadeOutGraphicAnimation> javelinFadeOut, sickleFadeOut;
  bool hasJavelin = false, hasSickle = false;
};

/// Plays a sound effect once, at full volume.
void PlayEffect(const std::string& key, const AudioClip& clip, Action onEnd = {});
/// Fades a pick-up out, then takes its object away.
void FadeAndDestroy(Ref<FadeOutGraphicAnimation> fade, float seconds);

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
