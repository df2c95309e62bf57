/*
 * Passes the call on to the scenes' own registration function.
 */
#include "games/candy/Register.h"

#include "games/candy/scenes/CandyScenes.h"

namespace Vantor::Kelvaro::Candy {

void Register() { Tessaro::Game::Scenes::RegisterScenes(); }

}  // namespace Vantor::Kelvaro::Candy
