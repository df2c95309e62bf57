#pragma once

#include "engine/render/Pixels.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame::ImageUtils {

/// Marks in pure red, in `write`, the pixels that are joined through their four neighbours to the start and whose
/// colour in `read` is within `tolerance` of `source` (the sum of the differences of red, green and blue). Red already
/// in `write` stands as a wall. Pixels count from the bottom left.
void FloodFill(const Pixels& read, Pixels& write, Color source, float tolerance, int x, int y);
/// Whether a point lies in the picture and its colour is close enough to `source`; alpha is not compared.
bool CheckValidity(const Pixels& image, int width, int height, glm::ivec2 point, Color source, float tolerance);

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame::ImageUtils
