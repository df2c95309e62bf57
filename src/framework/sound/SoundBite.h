#pragma once

#include "framework/sound/SoundManager.h"

namespace Vantor::Marrek::Sound {

/// Plays one clip as a sound effect, for a button or an animation event.
class SoundBite : public Component {
 public:
  void PlaySound() {
    if (audioKey.empty()) audioKey = clip.Name();
    SoundManager::Instance().PlaySound(audioKey, clip);
  }

  AudioClip clip;
  /// Left empty, it becomes the clip's name.
  std::string audioKey;
};

}  // namespace Vantor::Marrek::Sound
