/*
 * Plays the candy game's effects by name and its background tunes, both through the app's sound
 * manager. Clips have to be added before PlaySound can find them. The on and off settings are held
 * by the app's manager, so the toggles read them there and keep no copy.
 */
#include "games/candy/shell/Sounds.h"

#include "engine/core/Stage.h"
#include "engine/storage/Store.h"
#include "framework/sound/SoundManager.h"

namespace Tessaro::Core {
namespace {

using AppSound = Vantor::Marrek::Sound::SoundManager;

}  // namespace

SoundManager& SoundManager::Instance() { return Engine::Service<SoundManager>("@CandySounds"); }

void SoundManager::AddSounds(const std::vector<Engine::AudioClip>& clips) {
  for (const Engine::AudioClip& clip : clips) {
    if (!clip) continue;
    // A later clip with the same name takes the place of the earlier one.
    nameToSound_[clip.Name()] = clip;
    AppSound::Instance().LoadAudio(clip.Name(), clip, AppSound::soundEffect);
  }
}

void SoundManager::RemoveSounds(const std::vector<Engine::AudioClip>& clips) {
  for (const Engine::AudioClip& clip : clips) nameToSound_.erase(clip.Name());
}

void SoundManager::PlaySound(const std::string& name, bool loop) {
  const auto found = nameToSound_.find(name);
  // A name that was not added, or was removed since, is passed over without a sound.
  if (found == nameToSound_.end()) return;
  AppSound::Instance().PlaySound(name, found->second, AppSound::soundEffect, loop);
}

void SoundManager::StopSound(const std::string& name) { AppSound::Instance().StopSound(name); }

void SoundManager::SetSoundEnabled(bool enabled) { AppSound::Instance().SetSoundEffectsEnabled(enabled); }

void SoundManager::SetMusicEnabled(bool enabled) { AppSound::Instance().SetMusicEnabled(enabled); }

void SoundManager::ToggleSound() { SetSoundEnabled(!AppSound::Instance().isSoundEffectsEnabled()); }

void SoundManager::ToggleMusic() { SetMusicEnabled(!AppSound::Instance().isMusicEnabled()); }

void BackgroundMusic::OnWake() { AppSound::Instance().KillAllSounds(); }

void BackgroundMusic::Play() {
  if (audioClips.empty()) return;
  int index = 0;
  // A single tune needs no stored place, so the store is left untouched.
  if (audioClips.size() > 1) {
    const std::string key = Id + "_bg_index";
    // The tune after the last one played; a stored index that names none starts the list again.
    index = Engine::Store::GetInt(key) + 1;
    // With three tunes, a stored 1 plays index 2, and a stored 2 gives 3, which goes back to 0.
    if (index < 0 || index >= static_cast<int>(audioClips.size())) index = 0;
    Engine::Store::SetInt(key, index);
  }
  AppSound::Instance().StopBGM();
  const Engine::AudioClip& clip = audioClips[index];
  AppSound::Instance().PlaySound(clip.Name(), clip, AppSound::backgroundMusic, true);
}

void BackgroundMusic::Stop() { AppSound::Instance().StopBGM(); }

}  // namespace Tessaro::Core
