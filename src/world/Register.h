#pragma once

namespace Vantor::Kelvaro::Metaverse {

/// Registers the scenes and templates of the shared world.
void Register();

}  // namespace Vantor::Kelvaro::Metaverse
