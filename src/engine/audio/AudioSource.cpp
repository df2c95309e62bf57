/*
 * Keeps a source's sounds on the frame clock, with a Voice for each when there is a device. Play
 * and PlayOneShot both add a Sound through Begin; Advance then moves its time, hands gain, pitch
 * and held state to its voice, and drops it once it is over. At most one sound is the main one,
 * the rest being one-shots, and a hold stops them all.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Speaker.h"
#include "engine/audio/Voice.h"
#include "engine/core/Time.h"

namespace Engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::OnStart() {
  if (playOnStart) Play();
}

void AudioSource::Play() {
  const auto isClip = [this](const Sound& sound) { return !sound.oneShot && sound.clip == clip; };
  // The exchange lifts the pause whatever follows, so held one-shots go on too. If `clip` was
  // changed during the pause, the old main sound is dropped and the new one begins at 0.
  if (std::exchange(paused_, false) && std::ranges::any_of(sounds_, isClip)) return;
  std::erase_if(sounds_, [](const Sound& sound) { return !sound.oneShot; });
  Begin(clip, false, 1);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) { Begin(oneShot, true, volumeScale); }

void AudioSource::Begin(const AudioClip& sound, bool oneShot, float volumeScale) {
  if (!sound) return;
  Sound& begun = sounds_.emplace_back(Sound{sound, oneShot, volumeScale, Time::FrameCount()});
  if (!Speaker::HasDevice()) return;
  if (const auto location = Assets::Locate(sound.Key())) {
    begun.voice = std::make_unique<Voice>(location->file, location->seconds);
  }
}

void AudioSource::Stop() {
  sounds_.clear();
  paused_ = false;
}

// With nothing playing there is nothing to hold, so the source does not become paused.
void AudioSource::Pause() { paused_ = !sounds_.empty(); }

float AudioSource::Time() const {
  const auto main = std::ranges::find(sounds_, false, &Sound::oneShot);
  return main == sounds_.end() ? 0 : main->time;
}

float AudioSource::GainOf(const Sound& sound) const {
  if (mute) return 0;
  float gain = volume * sound.volumeScale;
  const AudioListener* listener = spatialBlend > 0 ? AudioListener::Current() : nullptr;
  if (listener) {
    // Full within the near distance, then falling off as the near distance over the distance, to nothing at the far.
    const float distance = glm::distance(listener->Object().WorldPosition(), Object().WorldPosition());
    // Without the floor, a minDistance of 0 would make the falloff 0 everywhere but at the
    // listener itself.
    const float near = std::max(minDistance, 1e-3f);
    // With distances 5 and 60, a sound 10 away gets 5 / 10 * (1 - 5 / 55), about 0.45.
    const float falloff = distance <= near ? 1 : near / distance * (1 - InverseLerp(near, maxDistance, distance));
    gain *= Lerp(1.0f, falloff, spatialBlend);
  }
  return gain;
}

AudioListener* AudioListener::Current() {
  AudioListener* current = nullptr;
  for (AudioListener* listener : Live()) {
    if (!current || listener->enabledAt_ > current->enabledAt_) current = listener;
  }
  return current;
}

void AudioListener::OnEnable() {
  static uint64_t enabling = 0;
  enabledAt_ = ++enabling;
}

void AudioSource::PlayClipAtPoint(const AudioClip& clip, Vec3 position, float volume) {
  const Node node = Node::Create("One shot audio").SetPosition(position);
  auto& source = node.Add<AudioSource>();
  source.spatialBlend = 1;
  source.PlayOneShot(clip, volume);
  Destroy(node, static_cast<float>(clip.Length()) + 0.1f);
}

bool AudioSource::IsHeld() const { return paused_ || !Object().IsRunning(); }

std::vector<AudioClip> AudioSource::AudibleClips() const {
  std::vector<AudioClip> clips;
  for (const Sound& sound : sounds_) {
    if (!IsHeld() && GainOf(sound) > 0) clips.push_back(sound.clip);
  }
  return clips;
}

void AudioSource::Advance() {
  const bool held = IsHeld();
  const auto isOver = [](const Sound& sound) { return sound.time >= sound.clip.Length(); };
  for (Sound& sound : sounds_) {
    const bool loops = loop && !sound.oneShot;
    // The delta of the frame in which a sound began is not counted, as that time passed before it.
    // A negative pitch holds the time still.
    if (!held && sound.startFrame != Time::FrameCount()) sound.time += Time::UnscaledDelta() * std::max(pitch, 0.0f);
    // Wrapping comes before the isOver test, so a loop never ends. A clip of length 0 skips it,
    // since fmod by 0 gives NaN, which would never count as over.
    if (loops && sound.clip.Length() > 0) sound.time = std::fmod(sound.time, sound.clip.Length());
    if (!sound.voice) continue;
    sound.voice->Set({.playing = !held, .loop = loops, .gain = GainOf(sound), .pitch = pitch});
    if (isOver(sound)) sound.voice->RingOut();
  }
  std::erase_if(sounds_, isOver);
}

}  // namespace Engine
