/*
 * Plays effects on one audio source and steers the pitch of a second in small timed steps, through
 * a single shared instance that is made on first need.
 */
#include "games/runner/slime/run/SoundPlayer.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

constexpr float PITCH_STEP = 0.1f, STEP_TIME = 0.2f, CLOSE_ENOUGH = 0.01f;

SoundPlayer& SoundPlayer::Instance() { return instance_ ? *instance_ : Node::Create("SoundPlayer").Add<SoundPlayer>(); }

void SoundPlayer::OnWake() {
  instance_ = this;
  Object().MakePersistent();
  if (!backgroundAudioSource) backgroundAudioSource = Object().Add<AudioSource>();
  if (!foregroundAudioSource) foregroundAudioSource = Object().Add<AudioSource>();
}

// A new effect replaces the clip of the last one; an empty clip changes nothing.
void SoundPlayer::Play(const AudioClip& clip) {
  if (!clip) return;
  foregroundAudioSource->clip = clip;
  foregroundAudioSource->Play();
}

void SoundPlayer::GlideTo(float pitch) {
  // Two glides at once would pull the pitch towards different targets.
  glide_.Stop();
  glide_ = StartRoutine(Glide(pitch));
}

// Going from 1 to 1.25 takes the steps 1.1, 1.2 and 1.25, one every 0.2 seconds.
Routine SoundPlayer::Glide(float pitch) {
  while (std::abs(backgroundAudioSource->pitch - pitch) > CLOSE_ENOUGH) {
    backgroundAudioSource->pitch = MoveTowards(backgroundAudioSource->pitch, pitch, PITCH_STEP);
    co_await Seconds(STEP_TIME);
  }
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
