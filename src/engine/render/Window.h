// The window, its OpenGL context and its events. Only the engine includes this.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Engine::Window {

/// An off-screen window is only really made when something is first drawn, which most tests never do.
void Open(const std::string& title, glm::ivec2 size, bool fullscreen, bool offscreen);
void Close();

/// Call before using OpenGL.
void NeedContext();
bool HasContext();

/// Feeds the waiting events to `Input`. Answers false when the user has closed the window.
bool PollEvents();
/// Shows what was drawn; off screen, waits until it is drawn.
void Present();

}  // namespace Engine::Window
