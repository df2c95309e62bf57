#pragma once

#include "engine/core/Node.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {

/// The parkour scenes: the menu, the loading screen, the levels, the results and the story's two scenes.
void RegisterParkourScenes();

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
