#pragma once

#include "app/tables/BaseSceneManager.h"
#include "games/runner/jump/Jump.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {

/// The canvas in front of one of the game's scenes, with the button that leads back to `backScene`.
Node AddHud(Node root, BaseSceneManager& manager, const std::string& backScene);
Ref<Label> AddCoinCounter(Node hud);

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
