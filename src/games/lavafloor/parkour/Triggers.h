// The marker that tells a lava-floor figure what a trigger is.
#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
inline namespace Scripts {

class TriggerReference : public Component {
 public:
  enum class Triggers { LAVA = 0, ROTATORY_ENTER = 1, PORTAL = 2, ROTATORY_EXIT = 3, WAIT = 4, CHEST = 5 };
  explicit TriggerReference(Triggers trigger = Triggers::LAVA) : trigger(trigger) {}
  Triggers trigger;
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
