#pragma once

#include "engine/tween/Tween.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// The run's own clock: a factor on how fast things fall and points come. Timed effects do not follow it.
class GameTime : public Component {
 public:
  /// As a delay, stands for `defaultDelay`.
  static constexpr float DEFAULT_DELAY = -1;
  static inline Ref<GameTime> Instance;

  /// Eases to a multiple of the present factor, holds that for `delay` seconds and eases back to 1.
  void SlowDownByPercent(float percent, float delay);
  void SetHalf(float delay) { SlowDownByPercent(0.5f, delay); }
  void SetTwice(float delay) { SlowDownByPercent(2, delay); }
  void SetNormal();
  TweenHandle SetTime(float from, float to);
  Routine DelaySetNormal(float delay);

  float defaultDelay = 0;
  float time = 1;

 protected:
  void OnWake() override { Instance = this; }

 private:
  RoutineHandle timeNormalRoutine;
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
