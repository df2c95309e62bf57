#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct Segment {
  Vec2 from, to;
};

/// For each pixel of a picture of `size`, row by row, how far its centre lies inside the shape (negative outside), held
/// to `reach`. The shape is closed contours, which may overlap. Distances are exact, since they are taken from the
/// outline itself and not from a bitmap of it.
std::vector<float> DistanceField(const std::vector<Segment>& outline, glm::ivec2 size, float reach);

}  // namespace Engine
