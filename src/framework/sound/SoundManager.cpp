/*
 * Plays sounds by key and keeps one track for each in `tracks_`, while `endReports_` holds the
 * timed callbacks separately. A request passes the service's stored flag for its channel, finds or
 * makes a track, sets its volume and starts the source. When the family's settings change, the
 * handler from OnWake works out every track's volume again. A routine begun in OnStart removes
 * tracks that have finished, so a key can be free again without a call to StopSound.
 */
#include "framework/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Stage.h"
#include "engine/storage/Store.h"
#include "framework/storage/User.h"

namespace Vantor::Marrek::Sound {
namespace {

using Entities::Settings;

constexpr float CLEAN_UP_PERIOD = 20;

/// Only reads: hearing a sound is no reason to write the user record.
Settings FamilySettings() { return Entities::User::Instance().settings().value_or(Settings{}); }

float FamilyFactor(AudioType type) {
  // Settings::Instance() would not do here: where there are no settings yet, it sets them and
  // emits onChanged, whose handler leads back to this function.
  const Settings settings = FamilySettings();
  if (type == AudioType::backgroundMusic) return settings.musicEnable() ? settings.musicVolume() : 0;
  if (type == AudioType::narration) return settings.narrationEnable() ? settings.narrationVolume() : 0;
  return settings.soundEffectsEnable() ? settings.soundEffectsVolume() : 0;
}

}  // namespace

SoundManager& SoundManager::Instance() { return Service<SoundManager>("@SoundManager"); }

// Each factor is clamped before they are multiplied. With a track volume of 1.5 and a family
// factor of 0.5, the source gets 0.5, not 0.75. `volume` itself stays as it was, so this can be
// repeated after any change of the settings.
void SoundManager::Track::ApplyVolume() const { source->volume = Clamp01(volume) * Clamp01(FamilyFactor(type)); }

void SoundManager::OnWake() {
  Settings::onChanged.Connect(this, [this] {
    for (const auto& [key, track] : tracks_) track.ApplyVolume();
  });
}

void SoundManager::OnStart() { StartRoutine(SoundGarbageCollector()); }

void SoundManager::PlaySound(const std::string& key, const AudioClip& audioClip, AudioType audioType, bool isLoop,
                             Action onAudioEnd, float volume, float pitch) {
  // A request that ends here drops `onAudioEnd` too, so a caller must not wait for it while the
  // service's flag is off.
  if (!audioClip || !IsChannelOn(audioType)) return;
  const bool inUse = tracks_.contains(key);
  Track& track = inUse ? tracks_.at(key) : AddTrack(key, isLoop);
  if (inUse && isLoop) {
    if (isMusicEnabled() && FamilySettings().musicEnable()) track.source->Resume();
    return;
  }
  if (inUse) {
    track.source->Stop();
    // Without this, the callback of the interrupted clip would still come, in the middle of the
    // new one.
    CancelEndReport(key);
  }
  track.type = audioType;
  // With a `musicVolume` of 0.5 and a `volume` of 0.8, a music track holds 0.4. The service's
  // factor is fixed at this point, while the family's is applied afresh each time.
  track.volume = FactorOf(audioType) * volume;
  track.ApplyVolume();
  track.source->clip = audioClip;
  track.source->pitch = pitch;
  track.source->Play();
  if (onAudioEnd) ReportEnd(key, audioClip.Length(), std::move(onAudioEnd));
}

void SoundManager::LoadAudio(const std::string& key, const AudioClip& audioClip, AudioType audioType, bool isLoop,
                             float volume, float pitch) {
  if (tracks_.contains(key)) return;
  Track& track = AddTrack(key, isLoop);
  track.type = audioType;
  track.volume = volume;
  track.ApplyVolume();
  track.source->clip = audioClip;
  track.source->pitch = pitch;
}

void SoundManager::StopSound(const std::string& key) {
  const auto found = tracks_.find(key);
  if (found == tracks_.end()) return;
  CancelEndReport(key);
  // `key` may be the map's own copy, as it is when KillAllSounds calls, so nothing may read it
  // after the erase.
  found->second.source->Stop();
  Destroy(found->second.source);
  tracks_.erase(found);
}

void SoundManager::KillAllSounds() {
  // Stops all reports first, including those whose track has already been removed and which
  // StopSound would not reach.
  for (const auto& [key, report] : std::exchange(endReports_, {})) report.Stop();
  while (!tracks_.empty()) StopSound(tracks_.begin()->first);
}

void SoundManager::StopBGM() {
  // Goes through a copy, because StopSound erases from `tracks_` and would invalidate the iterator
  // of this loop.
  for (const auto& [key, track] : std::map(tracks_)) {
    if (track.source->loop) StopSound(track.source->clip.Name());
  }
}

void SoundManager::PauseAllBackgroundMusic() {
  for (const auto& [key, track] : tracks_) {
    if (track.source->loop) track.source->Pause();
  }
}

void SoundManager::ResumeAllBackgroundMusic() {
  if (!isMusicEnabled()) return;
  for (const auto& [key, track] : tracks_) {
    if (track.source->loop && !track.source->IsPlaying()) track.source->Play();
  }
}

bool SoundManager::IsPlaying(const std::string& key) const {
  return tracks_.contains(key) && tracks_.at(key).source->IsPlaying();
}

void SoundManager::EditVolume(const std::string& key, float volume) {
  if (!tracks_.contains(key)) return;
  Track& track = tracks_.at(key);
  track.volume = musicVolume * volume;
  track.ApplyVolume();
}

void SoundManager::ChangeBackgroundMusicPitch(const std::string& key, float pitch) {
  if (tracks_.contains(key)) tracks_.at(key).source->pitch = pitch;
}

void SoundManager::SetMusicEnabled(bool value) { Store::SetInt(IS_MUSIC_ENABLED, value); }
void SoundManager::SetSoundEffectsEnabled(bool value) { Store::SetInt(IS_FX_ENABLED, value); }
void SoundManager::SetNarrationEnabled(bool value) { Store::SetInt(IS_NARRATION_ENABLED, value); }

bool SoundManager::IsChannelOn(AudioType type) {
  const char* key = type == backgroundMusic ? IS_MUSIC_ENABLED
                    : type == narration     ? IS_NARRATION_ENABLED
                                            : IS_FX_ENABLED;
  // A flag that was never stored counts as on.
  return Store::GetInt(key, 1) != 0;
}

float SoundManager::FactorOf(AudioType type) const {
  return type == backgroundMusic ? musicVolume : type == narration ? narrationVolume : soundFXVolume;
}

SoundManager::Track& SoundManager::AddTrack(const std::string& key, bool isLoop) {
  // The reference stays good while other keys come and go, as a std::map does not move its
  // elements. The callers still have to fill in the type and volume before they apply them.
  Track& track = tracks_[key];
  track.source = Object().Add<AudioSource>();
  track.source->loop = isLoop;
  return track;
}

void SoundManager::ReportEnd(const std::string& key, float seconds, Action onAudioEnd) {
  // Clears out the reports that are over, under whatever key, so that the map does not grow with
  // each sound.
  std::erase_if(endReports_, [](const auto& entry) { return !entry.second; });
  endReports_.emplace(key, After(Seconds(seconds), std::move(onAudioEnd)));
}

void SoundManager::CancelEndReport(const std::string& key) {
  const auto [first, last] = endReports_.equal_range(key);
  for (auto entry = first; entry != last; ++entry) entry->second.Stop();
  endReports_.erase(first, last);
}

Routine SoundManager::SoundGarbageCollector() {
  while (true) {
    std::erase_if(tracks_, [](const auto& entry) {
      const Ref<AudioSource>& source = entry.second.source;
      // A paused source is kept, so that it can be resumed. A track's pending report is left
      // alone: at pitch 2 a clip of 60 seconds is over after 30, but its report is due after 60.
      const bool finished = !source->IsPlaying() && !source->IsPaused();
      if (finished) Destroy(source);
      return finished;
    });
    co_await Seconds(CLEAN_UP_PERIOD);
  }
}

}  // namespace Vantor::Marrek::Sound
