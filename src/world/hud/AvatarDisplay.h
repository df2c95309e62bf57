// What the display needs on every avatar: the boosts' controller, the phrase bubble, and the link through which the
// dance buttons reach the child's own avatar.
#pragma once

#include "engine/core/Node.h"

namespace Vantor::Kelvaro::Metaverse {

class Player;

void AddDisplayParts(Engine::Node avatar, Player& player);

}  // namespace Vantor::Kelvaro::Metaverse
