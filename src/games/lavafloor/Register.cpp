/*
 * Joins the island's two halves: one call registers the race's scenes, then those of the parkour.
 */
#include "games/lavafloor/Register.h"

#include "games/lavafloor/parkour/scenes/ParkourScenes.h"
#include "games/lavafloor/race/RaceScenes.h"

namespace Vantor::Kelvaro::LavaFloor {

void Register() {
  Modules::Games::LavaFloor::RegisterRaceScenes();
  Modules::Games::LavaFloor::RegisterParkourScenes();
}

}  // namespace Vantor::Kelvaro::LavaFloor
