/*
 * Creates the desktop plug-in and hands its ownership to NativePlugin.
 */
#include "device/Register.h"

#include "device/DesktopPlugin.h"

namespace Vantor::Plugin {

void Register() { Kelvaro::NativePlugin::Install(std::make_unique<DesktopPlugin>()); }

}  // namespace Vantor::Plugin
