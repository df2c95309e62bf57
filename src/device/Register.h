#pragma once

namespace Vantor::Plugin {

/// Puts the desktop's plug-in behind the app's bridges.
void Register();

}  // namespace Vantor::Plugin
