// The plaza's places for the look: the skin colour pad, the doors to the barber, the clothing store and the mole
// garden, and the clothing offers once the child has arrived.
#pragma once

#include "engine/core/Node.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

/// Adds them to the plaza `root`; their buttons go on `hud`.
void BuildPlazaLookPlaces(Node root, Node hud);

}  // namespace Vantor::Kelvaro::Metaverse
