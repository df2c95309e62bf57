#include "games/lavafloor/Register.h"

#include "games/lavafloor/parkour/scenes/ParkourScenes.h"

namespace Vantor::Kelvaro::LavaFloor {

void Register() { Modules::Games::LavaFloor::RegisterParkourScenes(); }

}  // namespace Vantor::Kelvaro::LavaFloor
