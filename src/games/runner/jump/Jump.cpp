/*
 * Short helpers through which the jump adventure's scenes reach the sound manager, the navigator
 * and the saved progress. They hold no state of their own.
 */
#include "games/runner/jump/Jump.h"

#include <fmt/format.h>

#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {

using Marrek::Sound::SoundManager;

void SwitchMusic(const std::string& key, const AudioClip& music) {
  constexpr float MUSIC_VOLUME = 0.4f;
  // Only the menu's key stops the level tune; whatever else is passed stops the menu tune.
  SoundManager::Instance().StopSound(key == MENU_MUSIC_KEY ? LEVEL_MUSIC_KEY : MENU_MUSIC_KEY);
  SoundManager::Instance().PlayMusic(key, music, MUSIC_VOLUME);
}

void PlayEffect(const std::string& key, const AudioClip& clip) { SoundManager::Instance().PlaySound(key, clip); }

// Step 3 plays under the key "Coin3", so it does not share a key with step 2.
void PlayCoinClick(int step, const AudioClip& clip) { PlayEffect(fmt::format("Coin{}", step), clip); }

void NavigateTo(const std::string& sceneName) {
  Marrek::Navigation::Navigator::NavigateWithTransition(sceneName, Scenes::JA_LOADING);
}

JumpAdventureData& Progress() { return *CurrentProfile().jumpAdventureData; }

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
