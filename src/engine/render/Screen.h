// The window, as the app sees it.
#pragma once

#include "engine/render/Pixels.h"

namespace Engine::Screen {

/// In pixels.
Vec2 Size();
/// The part that no notch or rounded corner covers; on a desktop, all of it.
Rect SafeArea();
/// Draws the present state and reads it back.
Pixels Capture();
/// Keeps the display from going to sleep.
void KeepAwake(bool awake);

}  // namespace Engine::Screen
