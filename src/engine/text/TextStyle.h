#pragma once

#include "engine/render/Sprite.h"

namespace Engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Everything that decides where the letters of a text go.
struct TextStyle {
  /// The height of an em, in the object's units.
  float size = 64;
  /// Above zero, a text that does not fit its box shrinks as far as this.
  float minSize = 0;
  bool bold = true;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  /// A factor on the distance between lines.
  float lineSpacing = 1;
  /// What still does not fit is cut off with "…"; otherwise it spills over.
  bool ellipsis = false;
  /// Shows tags as they are written. For whatever a child typed or a server sent.
  bool plain = false;

  bool operator==(const TextStyle&) const = default;
};

/// A picture that `<sprite name="coin">` or `<sprite=214>` sets among the letters, centred on the capitals.
struct InlineSprite {
  std::string name;
  /// The asset; it is loaded when a text first shows it.
  std::string key;
  int index = -1;
  /// In ems.
  float height = 1;
  float rise = 0;
};

/// Adds to the app's one table of them, or replaces the entry of that name.
void RegisterInlineSprite(InlineSprite sprite);

}  // namespace Engine
