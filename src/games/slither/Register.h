#pragma once

namespace Vantor::Kelvaro::Slither {

/// Registers the scenes of the snake game.
void Register();

}  // namespace Vantor::Kelvaro::Slither
