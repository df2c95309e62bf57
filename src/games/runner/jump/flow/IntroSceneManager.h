#pragma once

#include "app/tables/BaseSceneManager.h"
#include "games/runner/jump/Jump.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {

/// The game's title screen: on to the map, or out of the game.
class IntroSceneManager : public BaseSceneManager {
 public:
  static constexpr const char* BACKGROUND_SOUND_KEY = MENU_MUSIC_KEY;

  void NavigateToMap();

  AudioClip backgroundMusic, backAudio;

 protected:
  void EnterScene() override;
  void BackCallback() override;

 private:
  Node question_;
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
