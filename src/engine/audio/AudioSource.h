// Plays clips:
//
//   auto& music = node.Add<AudioSource>();
//   music.clip = AudioClip("Home/home_theme");
//   music.loop = true;
//   music.Play();
//
// Its position and its end are kept on the unscaled frame clock, so they are the same with any sound card or none. The
// app's sources hold while it is paused. A source stops when it is disabled or its object goes inactive.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

class Voice;

/// Where the world is heard from, in 3D: usually on the camera or the child's figure. Of several, the one enabled
/// last hears.
class AudioListener : public Component, public Roster<AudioListener> {
 public:
  /// The live one enabled last, or null.
  static AudioListener* Current();

 protected:
  void OnEnable() override;

 private:
  uint64_t enabledAt_ = 0;
};

class AudioSource : public Component, public Roster<AudioSource> {
 public:
  AudioSource();
  ~AudioSource() override;

  /// Plays `clip` from the beginning; after `Pause`, goes on with it.
  void Play();
  /// Plays a clip once, over whatever else this source plays, at `volumeScale` times its volume.
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  // These three take in the one-shots too.
  void Stop();
  void Pause();
  void Resume() { paused_ = false; }

  /// False while paused by `Pause`.
  bool IsPlaying() const { return !paused_ && !sounds_.empty(); }
  bool IsPaused() const { return paused_; }
  /// Seconds into `clip`.
  float Time() const;
  /// The clips that can be heard from it now.
  std::vector<AudioClip> AudibleClips() const;
  /// The runtime's step.
  void Advance();

  /// Plays a clip once from a point of the world, on an object of its own that goes when the clip ends.
  static void PlayClipAtPoint(const AudioClip& clip, Vec3 position, float volume = 1);

  /// Takes effect at the next `Play`; the other fields at once.
  AudioClip clip;
  bool loop = false;
  /// 0 to 1.
  float volume = 1;
  /// Also the speed.
  float pitch = 1;
  bool mute = false;
  bool playOnStart = false;
  /// 0 is heard alike everywhere; 1 fades with the distance from the listener, between the two distances.
  float spatialBlend = 0;
  float minDistance = 5;
  float maxDistance = 60;

 protected:
  void OnStart() override;
  void OnDisable() override { Stop(); }

 private:
  struct Sound {
    AudioClip clip;
    bool oneShot;
    float volumeScale;
    int64_t startFrame;
    double time = 0;
    /// Null without a sound card.
    std::unique_ptr<Voice> voice;
  };

  void Begin(const AudioClip& sound, bool oneShot, float volumeScale);
  float GainOf(const Sound& sound) const;
  bool IsHeld() const;

  std::vector<Sound> sounds_;
  bool paused_ = false;
};

}  // namespace Engine
