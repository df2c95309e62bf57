/*
 * Eases the run's speed factor to a new value, then lets a routine wait and ease it back to 1.
 */
#include "games/runner/slime/run/GameTime.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

constexpr float EASING_TIME = 2;

void GameTime::SlowDownByPercent(float percent, float delay) {
  // From 1, a percent of 0.5 eases to 0.5 within 2 seconds; the delay counts from there.
  SetTime(time, time * percent).OnComplete({this, [this, delay] {
                                              timeNormalRoutine = StartRoutine(DelaySetNormal(delay));
                                            }});
}

void GameTime::SetNormal() {
  timeNormalRoutine.Stop();
  time = 1;
}

TweenHandle GameTime::SetTime(float from, float to) {
  return Tween::Value(this, from, to, EASING_TIME, [this](float value) { time = value; }).Ease(Ease::OutCirc);
}

Routine GameTime::DelaySetNormal(float delay) {
  co_await Seconds(delay == DEFAULT_DELAY ? defaultDelay : delay);
  SetTime(time, 1);
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
