#pragma once

#include "games/runner/slime/obstacles/ObstacleSpawner.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// Slides a repeating piece of scenery down without end.
class Flow : public Component {
 public:
  /// The height after which the scenery repeats.
  float period = 1;
  /// What it does by itself, also while the run stands still.
  float speed = 0;
  /// While the run goes on, the rows' speed is added.
  Ref<ObstacleSpawner> spawner;

 protected:
  void OnUpdate() override;
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
