#include "games/lavafloor/parkour/scenes/ParkourScenes.h"

#include "engine/core/Stage.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {

void RegisterParkourScenes() {}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
