/*
 * Passes a single call on to the scene registration of both runner games, slime first.
 */
#include "games/runner/Register.h"

#include "games/runner/jump/scenes/JumpScenes.h"
#include "games/runner/slime/scenes/SlimeScenes.h"

namespace Vantor::Kelvaro {

void Runner::Register() {
  Minigames::SlimeBubble::RegisterScenes();
  Modules::Games::JumpAdventure::RegisterScenes();
}

}  // namespace Vantor::Kelvaro
