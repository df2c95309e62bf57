// The jump adventure: Tuco, a little miner, is slung from ledge to ledge of a crystal mine. This header holds what all
// of its parts share. Its sub-namespaces are inline, so that they know each other's names.
#pragma once

#include "app/profile/GameRecords.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Engine {
class Animator;
class Label;
}  // namespace Engine

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {

/// The intro and the map share a key, so that the tune goes on from one to the other.
inline constexpr char MENU_MUSIC_KEY[] = "IntroSceneManagerBG";
inline constexpr char LEVEL_MUSIC_KEY[] = "LevelSceneManagerBG";

/// Stops the game's other tune, and starts this one unless it is playing.
void SwitchMusic(const std::string& key, const AudioClip& music);
void PlayEffect(const std::string& key, const AudioClip& clip);
/// Each click of a count-up has a key of its own, so that they overlap.
void PlayCoinClick(int step, const AudioClip& clip);

/// Through the game's own transition scene.
void NavigateTo(const std::string& sceneName);

/// The child's saved progress. Like the profile, it is not to be kept.
JumpAdventureData& Progress();

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
