#pragma once

namespace Vantor::Kelvaro::LavaFloor {

/// Registers the scenes of the lava-floor game.
void Register();

}  // namespace Vantor::Kelvaro::LavaFloor
