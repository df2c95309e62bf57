#pragma once

namespace Vantor::Kelvaro::Runner {

/// Registers the scenes of the runner games.
void Register();

}  // namespace Vantor::Kelvaro::Runner
