// Text on a canvas. Set the fields at any time; the text is set again only when they, or the box, have changed:
//
//   Label& title = node.Add<Label>();
//   title.text = "Ganhe 10 <sprite name=\"coin\">";
//   title.size = 96;
//   title.outline = Color::Hex(0x4D22AD);
//
// Builders use `Ui::Text`. Unless `plain`, the text may hold these tags; anything else is shown as it is written:
//
//   <b>  <color=#RRGGBB[AA]>  <size=120%>  <voffset=0.1em>  <align="left">   each until its </...>
//   <br>  <space=0.5em>  <sprite name="coin" color=#FFFFFF>  <sprite=214>
//
// A length is in units, in ems or a percentage of `size`. Invalid UTF-8 and letters that the font lacks are left out.
#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Engine {

struct TextBlock;
class Font;

/// The size, alignment, wrapping and so on are the fields of `TextStyle`. A box with no width or no height sets no
/// limit that way.
class Label : public Graphic, public TextStyle, public Measurable, public Roster<Label> {
 public:
  static constexpr int ALL_CHARACTERS = -1;
  static constexpr float USUAL_OUTLINE = 0.11f;

  /// What the text takes at full size, wrapped at `maxWidth` if that is above zero.
  Vec2 PreferredSize(float maxWidth = 0) const;
  float PreferredLength(Axis axis) const override;

  /// Without its tags and sprites.
  std::string PlainText() const;
  /// Letters, spaces, line breaks and sprites: what `visibleCharacters` counts.
  int CharacterCount() const;
  /// The box around the lines, in the object's space.
  Rect TextBounds() const;
  /// Whether the text spills over its box or was cut short.
  bool IsClipped() const;
  /// The size after shrinking.
  float FittedSize() const;
  /// The middle of a caret that stands before that character, in the object's space.
  Vec2 CaretPosition(int character) const;

  void Paint(Painter& painter, Color shade) override;
  /// Makes the pictures of the glyphs that every live label shows, all of its text, before anything is drawn: a glyph
  /// first met while drawing is written into a page that the renderer may still be reading, and it has to wait. A label
  /// that has no size yet, which draws nothing, waits one frame, so that the frame that first shows a scene makes only
  /// the glyphs that it draws.
  static void PrepareAll();
  /// Makes the pictures of the glyphs that this label shows, as `PrepareAll` does for those drawn now; also for one
  /// that waits undrawn, ahead of its first drawing. Answers whether it had any left to make.
  bool PrepareGlyphs();

  std::string text;
  /// Shows only the first so many, where they will stand in the whole text: for a typewriter.
  int visibleCharacters = ALL_CHARACTERS;

  std::optional<Color> outline;
  /// In ems, up to 0.22.
  float outlineWidth = USUAL_OUTLINE;
  std::optional<Color> shadow;
  /// In ems.
  Vec2 shadowOffset{0, -0.07f};

 private:
  /// Adds the glyphs that the label shows and has not had made yet; answers whether it had any left to make.
  bool GlyphsToPrepare(std::vector<std::pair<Font*, unsigned>>& glyphs);
  /// A text as it was last set, and what it was set from.
  struct Cached {
    std::string text;
    TextStyle style;
    Vec2 box;
    std::shared_ptr<const TextBlock> block;
    /// Whether the fonts have the pictures of all its glyphs.
    bool prepared = false;
  };

  const TextBlock& Set(Cached& cached, const TextStyle& style, Vec2 box) const;
  const TextBlock& Shown() const;

  mutable Cached shown_, unwrapped_, wrapped_;
  bool hasWaited_ = false;
};

}  // namespace Engine
