// Everything that the pyramid says, by key.
#pragma once

#include <map>

#include "framework/ui/speech/SpeechBalloon.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {

class PiramidSpeechInstantiator : public Component {
 public:
  static inline Ref<PiramidSpeechInstantiator> Instance;

  /// Fills the table; once, when the component starts.
  void Instantiate();

  std::map<std::string, Application::UI::ScapeSpeech> speechDictionary;
  std::vector<AudioClip> narrateClips;
  Sprite ziaAmazedSprite, ziaHappySprite, quenloAmazedSprite, quenloAngrySprite, quenloDelightSprite, quenloHappySprite,
      quenloLaughSprite, quenloSmartSprite;

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override { Instantiate(); }
  void OnDestroy() override { Instance = nullptr; }
};

/// Shows the line of `key` in the balloon.
void Say(const std::string& key, Action onClose = {});

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
