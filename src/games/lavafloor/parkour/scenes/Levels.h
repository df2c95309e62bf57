// The parkour levels: courses of floating toy blocks over lava, each a scene of its own.
#pragma once

#include "engine/core/Node.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {

/// The scene names of the levels, in play order; the first is reached through the story's opening.
inline constexpr const char* LEVEL_SCENES[] = {"LF_Parkour1", "LF_Parkour2", "LF_Parkour3", "LF_Parkour4",
                                               "LF_ParkourDragon"};

void BuildLevel(Node root, int index);

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
