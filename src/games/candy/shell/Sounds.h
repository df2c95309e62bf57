// The candy game's sounds: a list of named clips, kept for the whole run, that hands each to the app's sound service
// by its name, and background music that plays the next tune of its list at each visit.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Tessaro::Core {

class SoundManager : public Engine::Component {
 public:
  /// The list, made on first use and kept across scenes.
  static SoundManager& Instance();

  /// Registers clips under their names, as the board does with its own while it lasts.
  void AddSounds(const std::vector<Engine::AudioClip>& clips);
  void RemoveSounds(const std::vector<Engine::AudioClip>& clips);
  /// Plays the clip of that name; a name that the list does not hold plays nothing.
  void PlaySound(const std::string& name, bool loop = false);
  void StopSound(const std::string& name);
  bool Holds(const std::string& name) const { return nameToSound_.contains(name); }

  static void SetSoundEnabled(bool enabled);
  static void SetMusicEnabled(bool enabled);
  static void ToggleSound();
  static void ToggleMusic();

 private:
  std::map<std::string, Engine::AudioClip> nameToSound_;
};

class BackgroundMusic : public Engine::Component {
 public:
  std::vector<Engine::AudioClip> audioClips;
  /// Names the store's key of the last tune played: Id + "_bg_index".
  std::string Id;

  void OnWake() override;
  void OnStart() override { Play(); }
  /// The next tune of the list, looping.
  void Play();
  void Stop();
};

}  // namespace Tessaro::Core
