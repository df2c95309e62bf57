// The plaza's places for the look: the skin colour pad, and the doors to the barber and to the mole garden.
#pragma once

#include "engine/core/Node.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

/// Adds them to the plaza `root`; their buttons go on `hud`.
void BuildPlazaLookPlaces(Node root, Node hud);

}  // namespace Vantor::Kelvaro::Metaverse
