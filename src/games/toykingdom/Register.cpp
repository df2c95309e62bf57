#include "games/toykingdom/Register.h"

#include "games/toykingdom/pyramid/scenes/PyramidScenes.h"

namespace Vantor::Kelvaro {

void ToyKingdom::Register() { Minigames::PiramidGame::RegisterScenes(); }

}  // namespace Vantor::Kelvaro
