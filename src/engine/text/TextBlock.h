#pragma once

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace Engine {

/// A text set in a box: broken into lines, shrunk, cut short and aligned. Positions are from the box's top left, y up.
struct TextBlock {
  struct Item : Character {
    Font::Shaped shape;
    float advance = 0;
    /// Its left end, on the baseline.
    Vec2 origin;
    /// Halfway up the line's capitals.
    float middle = 0;
  };

  /// A side of `box` that is zero sets no limit.
  TextBlock(std::string_view text, const TextStyle& style, Vec2 box);

  /// The characters that are shown, in order.
  std::vector<Item> items;
  Rect bounds;
  /// By how much the text has shrunk. The items' lengths include it.
  float scale = 1;
  bool clipped = false;
};

}  // namespace Engine
