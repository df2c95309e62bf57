// What a person would see on the screen now. Positions are the engine's: pixels from the bottom left.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Drive {

struct SeenText {
  std::string text;
  Engine::Rect box;
  bool clipped;
};

struct Target {
  std::string name;
  std::string text;
  /// A point at which the real hit test reaches it.
  Engine::Vec2 position;
};

std::vector<SeenText> SeenTexts();
std::vector<Target> Targets();

}  // namespace Drive
