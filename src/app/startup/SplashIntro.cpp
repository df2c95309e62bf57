/*
 * Schedules the whole show in one go when the component starts: each tween gets its own delay, and
 * timers bring the confetti and the end signal. Nothing waits for a tween to finish, so the time
 * constants must agree with each other and with the number of letters and friends.
 */
#include "app/startup/SplashIntro.h"

#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Kelvaro {
namespace {

using Marrek::Sound::SoundManager;

constexpr char MUSIC_KEY[] = "splashMusic";

// Seconds. A letter lands on each note of the fanfare's scale, and the confetti on its chord.
constexpr float FIRST_LETTER = 0.1f, LETTER_GAP = 0.12f, LETTER_TIME = 0.45f;
constexpr float FIRST_FRIEND = 0.75f, FRIEND_GAP = 0.1f, FRIEND_TIME = 0.5f;
// The seventh letter starts at 0.1 + 6 * 0.12 = 0.82 and lands at 1.27, just before the chord.
constexpr float CHORD = 1.4f, MOTTO_TIME = 0.4f;
constexpr float LENGTH = 2.5f;

constexpr float LETTER_DROP = 420;
constexpr float FRIEND_RISE = 720;

void Slide(Node node, float fromOffset, float delay, float seconds) {
  // The present height is taken as the goal, so the node must stand at its resting place when this
  // is called.
  const float rest = node.AnchoredPosition().y;
  Tween::MoveAnchoredY(node, rest, seconds).From(rest + fromOffset).Delay(delay).Ease(Ease::OutBack);
}

void Pop(Node node, float delay, float seconds) {
  Tween::Scale(node, 1, seconds).From(0).Delay(delay).Ease(Ease::OutBack);
}

}  // namespace

void SplashIntro::OnStart() {
  SoundManager::Instance().PlaySound("splashFanfare", fanfare);
  for (float delay = FIRST_LETTER; Node letter : letters) {
    Slide(letter, LETTER_DROP, delay, LETTER_TIME);
    Pop(letter, delay, LETTER_TIME);
    delay += LETTER_GAP;
  }
  for (float delay = FIRST_FRIEND; Node figure : friends) {
    Slide(figure, -FRIEND_RISE, delay, FRIEND_TIME);
    delay += FRIEND_GAP;
  }
  Pop(motto, CHORD, MOTTO_TIME);
  After(Seconds(CHORD), [this] { confetti.SetActive(true); });
  After(Seconds(LENGTH), [this] { onEnd.Emit(); });
}

void SplashIntro::PlayWaitingMusic() const { SoundManager::Instance().PlayMusic(MUSIC_KEY, waitingMusic); }

void SplashIntro::OnDestroy() { SoundManager::Instance().StopSound(MUSIC_KEY); }

}  // namespace Vantor::Kelvaro
