#pragma once

namespace Vantor::Kelvaro::Home {

/// Registers the home screen, the hubs and what opens from them.
void Register();

}  // namespace Vantor::Kelvaro::Home
