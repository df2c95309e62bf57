#pragma once

#include "app/tables/Constants.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Kelvaro::Avatar {

/// Plays a scene's tune in place of the home screen's, for as long as the scene lives. It borrows that tune's key, so
/// the settings dialog, which asks for the key as it closes, never starts a second tune.
class SceneMusic : public Component {
 public:
  explicit SceneMusic(const std::string& clipKey) : clip_(clipKey) {}

 private:
  using SoundManager = Marrek::Sound::SoundManager;

  void OnStart() override {
    SoundManager::Instance().StopSound(Constants::Audios::HOME_BACKGROUND);
    SoundManager::Instance().PlayMusic(Constants::Audios::HOME_BACKGROUND, clip_);
  }
  void OnAppQuit() override { quitting_ = true; }
  void OnDestroy() override {
    if (!quitting_) SoundManager::Instance().StopSound(Constants::Audios::HOME_BACKGROUND);
  }

  AudioClip clip_;
  bool quitting_ = false;
};

}  // namespace Vantor::Kelvaro::Avatar
