#pragma once

#include "engine/core/Stage.h"

namespace Vantor::Kelvaro::Metaverse {

void BuildCustomization(Engine::Node root);

/// The scenes of the avatar's look: the first visit's dressing room.
void RegisterLookScenes();

}  // namespace Vantor::Kelvaro::Metaverse
