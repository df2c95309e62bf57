#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// The title: a splat of slime, the hero who shoots out of the water, and the name. It moves on by itself.
class IntroAnimations : public Component {
 public:
  static constexpr char ADK_CHARACTER_SELECT_BGM[] = "CHARACTER_SELECT_BGM";

  /// The tune that goes on into the choice of character.
  static void PlayMusic(const AudioClip& music);

  Node character, gameLogo, slime;
  AudioClip characterSelectBGM;

 protected:
  void OnWake() override;
  void OnStart() override { StartRoutine(Play()); }

 private:
  Routine Play();
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
