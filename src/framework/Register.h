#pragma once

namespace Vantor::Marrek {

/// Registers the framework's scenes and templates. Call once, when the engine has started.
void Register();

}  // namespace Vantor::Marrek
