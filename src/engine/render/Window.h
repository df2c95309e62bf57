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

/// Has the renderer let go of what its drawing so far used and the app has deleted since. The software rasteriser
/// queues drawing in batches, each of which holds the textures, depth maps and pixel code that it drew with until the
/// batch is taken again, and it takes the first one that is done: so the batches that only a busy frame reached (a 3D
/// frame queues several at once, and on a busy machine a 2D frame too) would keep what a scene left behind for good.
/// Call once what a scene alone used is deleted and a frame has been drawn without it (what the last drawing read stays
/// until the next).
void ReleaseFinishedDrawing();

}  // namespace Engine::Window
