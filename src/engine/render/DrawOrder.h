// What is drawn in which order. The pointer goes through the same lists backwards. Only the engine includes this.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace Engine {

/// One of the two.
struct Drawable {
  Renderer* renderer = nullptr;
  Canvas* canvas = nullptr;
};

/// The live cameras, first to draw first.
std::vector<Camera*> CamerasInOrder();
/// What a camera shows, back to front.
std::vector<Drawable> DrawablesOf(const Camera& camera, bool withRenderers = true);
/// Back to front; those of the device's overlay come last.
std::vector<Canvas*> OverlayCanvases();

/// Draws the cameras and the overlay canvases into `target`, or into the window if that is null.
void DrawScreen(Texture* target);

}  // namespace Engine
