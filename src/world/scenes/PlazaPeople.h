// The plaza's people, errands, pond and deck, built into the plaza's scene.
#pragma once

#include "engine/core/Node.h"

namespace Vantor::Kelvaro::Metaverse {

void BuildPlazaPeople(Engine::Node root, Engine::Node hud);
/// The templates that the plaza's errands make as they run.
void RegisterPlazaPeople();

}  // namespace Vantor::Kelvaro::Metaverse
