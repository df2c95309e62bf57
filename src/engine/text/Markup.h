// Reads a label's text, with the tags that Label.h lists, into characters that each know how they look.
#pragma once

#include "engine/text/TextStyle.h"

namespace Engine {

struct Character {
  /// The codes of what is no letter: an inline sprite, and the room that `<space>` makes.
  static constexpr char32_t SPRITE = 0xFFFC, GAP = 0xFFFF;

  char32_t code = 0;
  /// Of an em; of a sprite, its height; of a gap, its width.
  float size = 0;
  /// Above the baseline.
  float rise = 0;
  bool bold = false;
  Align align = Align::Center;
  /// In place of the label's colour; on a sprite, its tint.
  std::optional<Color> color;
  std::shared_ptr<const Sprite> sprite;
};

std::vector<Character> ParseMarkup(std::string_view text, const TextStyle& style);

}  // namespace Engine
