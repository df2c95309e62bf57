#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// A small player with sources of its own: one for music, whose pitch can glide, and one for an effect at a time.
class SoundPlayer : public Component {
 public:
  static SoundPlayer& Instance();

  void PlayRiseSound() { Play(riseSound); }
  void PlayButtonSound() { Play(buttonSound); }
  void PlayGameOverSound() { Play(gameOverSound); }
  void PlayBalloonPopSound() { Play(balloonPopSound); }
  void PlayPowerUpPickSound() { Play(powerUpPickSound); }
  void PlayCoinPickSound() { Play(coinPickSound); }
  void OnPowerUpStart() { GlideTo(highPitch); }
  void OnPowerUpEnd() { GlideTo(1); }

  /// Made as it wakes, if left empty.
  Ref<AudioSource> backgroundAudioSource, foregroundAudioSource;
  AudioClip riseSound, buttonSound, gameOverSound, balloonPopSound, powerUpPickSound, coinPickSound;
  float highPitch = 1;

 protected:
  void OnWake() override;

 private:
  static inline Ref<SoundPlayer> instance_;

  void Play(const AudioClip& clip);
  void GlideTo(float pitch);
  Routine Glide(float pitch);

  RoutineHandle glide_;
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
