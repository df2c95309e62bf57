// What a collider of the volcano island's scenes is, for the racers and the parkour player that meet it.
#pragma once

#include "engine/core/Component.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {

using namespace Engine;

class TriggerReference : public Component {
 public:
  enum class Triggers {
    FINISH = 0,
    JUMP = 1,
    LAVA = 2,
    ROTATORY_ENTER = 3,
    ROTATORY_EXIT = 4,
    ROTATORY_PLATFORM = 5,
    CHEST = 6,
    PORTAL = 7,
    ENEMY = 8,
  };

  TriggerReference() = default;
  explicit TriggerReference(Triggers kind) : trigger(kind) {}

  Triggers trigger = Triggers::FINISH;
};

/// A chest of coins on a course.
class Chest : public Component {
 public:
  Chest() = default;
  explicit Chest(int coins) : amount(coins) {}

  int GetAmount() const { return amount; }

  int amount = 0;
};

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
