/*
 * Passes registration on to `RegisterScenes` in the game's own module namespace.
 */
#include "games/slither/Register.h"

#include "games/slither/scenes/SlitherScenes.h"

namespace Vantor::Kelvaro::Slither {

void Register() { Modules::Games::Slither::RegisterScenes(); }

}  // namespace Vantor::Kelvaro::Slither
