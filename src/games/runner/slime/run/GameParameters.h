#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// Publishes the scene's tuning of the power-ups. It must start before the `Game` does.
class GameParameters : public Component {
 public:
  // In seconds.
  static inline float coinFestDuration = 0, unkillablePowerUpDuration = 0, shrinkPowerUpDuration = 0;
  /// The points after which a pick-up is certain.
  static inline int powerUpMaxRun = 0;

  float _coinFestDuration = 0;
  float _unkillablePowerUpDuration = 0;
  int _powerUpMaxRun = 0;
  float _shrinkPowerUpDuration = 0;

 protected:
  void OnStart() override {
    coinFestDuration = _coinFestDuration;
    unkillablePowerUpDuration = _unkillablePowerUpDuration;
    shrinkPowerUpDuration = _shrinkPowerUpDuration;
    powerUpMaxRun = _powerUpMaxRun;
  }
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
