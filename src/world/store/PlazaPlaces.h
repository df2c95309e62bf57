// The plaza's places: the skin colour pad, the doors with their signs to the barber, the clothing store, the mole
// garden, the cinema, the game room and the castle, and the clothing offers once the child has arrived.
#pragma once

#include "engine/core/Node.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

/// Adds them to the plaza `root`; their buttons go on `hud`.
void BuildPlazaPlaces(Node root, Node hud);

}  // namespace Vantor::Kelvaro::Metaverse
