#include "games/runner/Register.h"

#include "games/runner/slime/scenes/SlimeScenes.h"

namespace Vantor::Kelvaro {

void Runner::Register() { Minigames::SlimeBubble::RegisterScenes(); }

}  // namespace Vantor::Kelvaro
