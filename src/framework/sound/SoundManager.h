#pragma once

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Engine {
class AudioSource;
}

namespace Vantor::Marrek::Sound {

/// The one sound service. There is one source for each key, so a caller can restart, change, test or stop its sound
/// without holding on to anything:
///
///   SoundManager::Instance().PlaySound("clickAudio", clickAudio);
///   SoundManager::Instance().PlayMusic("activityMusic", AudioClip("Toys/theme"));
///   SoundManager::Instance().PlaySound("hello", voice, SoundManager::narration, false, {this, &Host::OnSaid});
///
/// The family's `Settings` scale each channel at once, on top of the service's own volumes. A channel that they switch
/// off still plays, silently, so whatever waits for the end of a sound goes on.
class SoundManager : public Component {
 public:
  enum class AudioType { backgroundMusic, soundEffect, narration };
  using enum AudioType;

  static constexpr char IS_MUSIC_ENABLED[] = "SoundManager.isMusicEnabled";
  static constexpr char IS_FX_ENABLED[] = "SoundManager.isSoundEffectsEnabled";
  static constexpr char IS_NARRATION_ENABLED[] = "SoundManager.isNarrationEnabled";

  static SoundManager& Instance();

  /// On a key that is in use, a one-shot request restarts the source with the new clip and callback, while a looping
  /// one only resumes it if it is paused and music is on. `onAudioEnd` comes after the clip's length in game time,
  /// whatever the pitch. Without a clip, or with the service's own flag for the channel off, nothing happens at all.
  void PlaySound(const std::string& key, const AudioClip& audioClip, AudioType audioType = soundEffect,
                 bool isLoop = false, Action onAudioEnd = {}, float volume = 1, float pitch = 1);
  /// Short for looping background music.
  void PlayMusic(const std::string& key, const AudioClip& audioClip, float volume = 1) {
    PlaySound(key, audioClip, backgroundMusic, true, {}, volume);
  }
  /// Prepares a source without playing it, unless the key is in use. The service's own volumes do not apply.
  void LoadAudio(const std::string& key, const AudioClip& audioClip, AudioType audioType = soundEffect,
                 bool isLoop = false, float volume = 1, float pitch = 1);

  // A sound that is stopped never reports its end.
  void StopSound(const std::string& key);
  void KillAllSounds();
  /// For each looping source, stops the sound whose key is the name of that source's clip.
  void StopBGM();

  /// These two take in every looping source, whatever its channel.
  void PauseAllBackgroundMusic();
  void ResumeAllBackgroundMusic();

  bool IsPlaying(const std::string& key) const;
  /// Sets the source's volume to `musicVolume` times `volume`, whatever its channel.
  void EditVolume(const std::string& key, float volume);
  void ChangeBackgroundMusicPitch(const std::string& key, float pitch);

  // The service's own flags. They are stored, and affect only later requests.
  bool isMusicEnabled() const { return IsChannelOn(backgroundMusic); }
  bool isSoundEffectsEnabled() const { return IsChannelOn(soundEffect); }
  bool isNarrationEnabled() const { return IsChannelOn(narration); }
  void SetMusicEnabled(bool value);
  void SetSoundEffectsEnabled(bool value);
  void SetNarrationEnabled(bool value);

  // Factors for the sounds that start from now on.
  float soundFXVolume = 1;
  float musicVolume = 1;
  float narrationVolume = 1;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  /// What plays under one key.
  struct Track {
    Ref<AudioSource> source;
    AudioType type;
    /// Before the family's settings.
    float volume;

    void ApplyVolume() const;
  };

  static bool IsChannelOn(AudioType type);
  float FactorOf(AudioType type) const;
  Track& AddTrack(const std::string& key, bool isLoop);
  void ReportEnd(const std::string& key, float seconds, Action onAudioEnd);
  void CancelEndReport(const std::string& key);
  Routine SoundGarbageCollector();

  std::map<std::string, Track> tracks_;
  /// A key can have several, since a report outlasts a source that the clean-up took early.
  std::multimap<std::string, RoutineHandle> endReports_;
};

using AudioType = SoundManager::AudioType;

}  // namespace Vantor::Marrek::Sound
