#pragma once

namespace Vantor::Kelvaro::LavaFloor {

/// Registers the scenes and templates of the volcano island: its race and its parkour levels.
void Register();

}  // namespace Vantor::Kelvaro::LavaFloor
