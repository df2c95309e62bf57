#include "games/lavafloor/Register.h"

#include "games/lavafloor/race/RaceScenes.h"

namespace Vantor::Kelvaro::LavaFloor {

void Register() { Modules::Games::LavaFloor::Scripts::RegisterRaceScenes(); }

}  // namespace Vantor::Kelvaro::LavaFloor
