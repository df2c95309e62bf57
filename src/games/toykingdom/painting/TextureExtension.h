#pragma once

#include "engine/render/Pixels.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame::TextureExtension {

// Scanline fills of 8-bit pictures, from a start point that lies inside. A colour is equal to another when its bytes
// are; the fill colour is taken to bytes first.

/// Fills everything joined to the start that is not of the border colour, whatever colour it has now.
void FloodFillBorder(Pixels& image, int x, int y, Color fillColor, Color borderColor);
Pixels FloodFillBorderWithTexture(const Pixels& image, int x, int y, Color fillColor, Color borderColor);
/// Fills the region joined to the start that has the start's own colour.
void FloodFillArea(Pixels& image, int x, int y, Color fillColor);
Pixels FloodFillAreaWithTexture(const Pixels& image, int x, int y, Color fillColor);

/// A colour as the four bytes that a picture stores.
std::array<uint8_t, 4> Bytes(Color color);

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame::TextureExtension
