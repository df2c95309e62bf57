#pragma once

namespace Vantor::Kelvaro::ToyKingdom {

/// Registers the scenes of the toy kingdom's games.
void Register();

}  // namespace Vantor::Kelvaro::ToyKingdom
