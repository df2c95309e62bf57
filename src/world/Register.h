#pragma once

namespace Vantor::Kelvaro::Metaverse {

/// Registers the scenes of the shared world.
void Register();

}  // namespace Vantor::Kelvaro::Metaverse
