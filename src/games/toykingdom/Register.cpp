/*
 * Passes registration on to the two games, each of which registers its own scenes.
 */
#include "games/toykingdom/Register.h"

#include "games/toykingdom/pyramid/scenes/PyramidScenes.h"
#include "games/toykingdom/toycity/scenes/ToyCityScenes.h"

namespace Vantor::Kelvaro {

void ToyKingdom::Register() {
  Minigames::PiramidGame::RegisterScenes();
  Minigames::ToyCity::RegisterScenes();
}

}  // namespace Vantor::Kelvaro
