/*
 * Keeps up to three settings of each label's text, for showing, measuring unwrapped and measuring
 * wrapped, and sets one again only when its text, style or box differs. Measuring, caret queries,
 * glyph preparation and painting all read these. Preparation gathers the glyphs of the labels into
 * one list and hands it to `Font` ahead of drawing. A block counts from the top left of its box,
 * so whatever leaves here in the object's space has that corner added.
 */
#include "engine/text/Label.h"

#include <span>

#include "engine/core/Stage.h"
#include "engine/text/TextBlock.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

Vec2 TopLeft(Node node) { return node.LocalRect().At(Anchor::TOP_LEFT); }

/// Scaled to nothing, as what is about to pop up: painting it draws nothing.
bool HasNoSize(Node node) {
  const Mat4& world = node.WorldMatrix();
  return Vec2(world[0]) == Vec2(0) && Vec2(world[1]) == Vec2(0);
}

/// What dims and fades a label from outside, without its own colour: outlines and sprites take only this.
Color Lighting(Color shade, Color own) {
  // With an own red of 0.5 and a shaded red of 0.25 the factor is 0.5. A channel of 0 tells
  // nothing about the dimming, so it counts as undimmed.
  const auto factor = [](float shaded, float channel) { return channel > 0 ? shaded / channel : 1; };
  return {factor(shade.r, own.r), factor(shade.g, own.g), factor(shade.b, own.b), shade.a};
}

}  // namespace

// Replacing the whole entry also clears `prepared`, so a changed text has its glyphs gathered
// again. If setting the text throws, the old entry stays. The reference holds until the same entry
// is set anew.
const TextBlock& Label::Set(Cached& cached, const TextStyle& style, Vec2 box) const {
  if (!cached.block || cached.box != box || cached.style != style || cached.text != text) {
    cached = {text, style, box, std::make_shared<TextBlock>(text, style, box)};
  }
  return *cached.block;
}

const TextBlock& Label::Shown() const { return Set(shown_, *this, Object().Size()); }

Vec2 Label::PreferredSize(float maxWidth) const {
  TextStyle style = *this;
  // Without a least size nothing shrinks, and without an ellipsis nothing is cut, so the bounds
  // are those of the full text.
  style.minSize = 0;
  style.ellipsis = false;
  const Vec2 unwrapped = Set(unwrapped_, style, {0, 0}).bounds.Size();
  return maxWidth <= 0 || unwrapped.x <= maxWidth ? unwrapped : Set(wrapped_, style, {maxWidth, 0}).bounds.Size();
}

float Label::PreferredLength(Axis axis) const {
  // The height depends on the object's present width, so that must be settled first.
  return axis == HORIZONTAL ? PreferredSize().x : PreferredSize(Object().Size().x).y;
}

std::string Label::PlainText() const {
  std::u32string letters;
  for (const Character& character : ParseMarkup(text, *this)) {
    if (!character.sprite && character.code != Character::GAP) letters += character.code;
  }
  return Utf8::Encode(letters);
}

int Label::CharacterCount() const { return Shown().items.size(); }
bool Label::IsClipped() const { return Shown().clipped; }
float Label::FittedSize() const { return size * Shown().scale; }

Rect Label::TextBounds() const {
  const Rect& bounds = Shown().bounds;
  return {bounds.min + TopLeft(Object()), bounds.max + TopLeft(Object())};
}

Vec2 Label::CaretPosition(int character) const {
  const auto& items = Shown().items;
  if (items.empty()) return TextBounds().Center();
  const int count = items.size();
  // With 3 items, character 3 or more gives the last item plus its advance, the place after the
  // text; a negative one gives the first item.
  const TextBlock::Item& item = items[std::clamp(character, 0, count - 1)];
  return TopLeft(Object()) + Vec2(item.origin.x + (character >= count ? item.advance : 0), item.middle);
}

void Label::PrepareAll() {
  std::vector<std::pair<Font*, unsigned>> glyphs;
  for (Label* label : Live()) {
    if (!Stage::IsDrawn(label->Object())) continue;
    // The flag changes only for a label without size: the first call skips it, later ones take it.
    if (HasNoSize(label->Object()) && !std::exchange(label->hasWaited_, true)) continue;
    label->GlyphsToPrepare(glyphs);
  }
  Font::Prepare(glyphs);
}

bool Label::PrepareGlyphs() {
  std::vector<std::pair<Font*, unsigned>> glyphs;
  if (!GlyphsToPrepare(glyphs)) return false;
  Font::Prepare(glyphs);
  return true;
}

bool Label::GlyphsToPrepare(std::vector<std::pair<Font*, unsigned>>& glyphs) {
  try {
    const TextBlock& block = Shown();
    // Read after `Shown`, which may have just replaced the entry and reset the flag.
    if (shown_.prepared) return false;
    for (const TextBlock::Item& item : block.items) {
      if (item.shape.glyph != 0 && item.size > 0) glyphs.emplace_back(&Font::Get(item.bold), item.shape.glyph);
    }
    // Reached only if no font threw, so a failed label is tried again next time. The caller must
    // then pass the list to `Font::Prepare`.
    shown_.prepared = true;
    return true;
  } catch (const std::exception&) {
    // Painting the label meets the same fault, and reports it with the label's path.
    return false;
  }
}

void Label::Paint(Painter& painter, Color shade) {
  std::span<const TextBlock::Item> items = Shown().items;
  if (visibleCharacters >= 0) items = items.first(std::min<size_t>(visibleCharacters, items.size()));
  const float pixelsPerUnit = painter.PixelsPerUnit();
  if (items.empty() || pixelsPerUnit <= 0) return;
  const Vec2 corner = TopLeft(Object());
  const Color lighting = Lighting(shade, color);

  // Each pass covers the whole text, so that no letter's outline lies over its neighbour.
  const auto pass = [&](std::optional<Color> paint, float grow, Vec2 shift) {
    for (const TextBlock::Item& item : items) {
      if (item.shape.glyph == 0 || item.size <= 0) continue;
      const std::optional<Color> own = paint ? paint : item.color;
      // Glyph offset and shift are in ems, so the item's own size turns them into units.
      const Vec2 origin = corner + item.origin + (item.shape.offset + shift) * item.size;
      Font::Get(item.bold).Draw(painter, item.shape.glyph,
                                {origin, item.size, item.size * pixelsPerUnit, grow, own ? *own * lighting : shade});
    }
  };
  painter.SetMaterial({material.blend, Font::Shader()});
  // The shadow is fattened like the outline, to match the outlined shape.
  if (shadow) pass(shadow, outline ? outlineWidth : 0, shadowOffset);
  // Outlines overlap each other and the fill, so they must fade sooner to seem to fade with it.
  if (outline) pass(outline->WithAlpha(outline->a * shade.a), outlineWidth, {0, 0});
  // Letters with a colour from a tag take it times the lighting; the others take `shade` as it is.
  pass(std::nullopt, 0, {0, 0});

  for (const TextBlock::Item& item : items) {
    if (!item.sprite || !*item.sprite) continue;
    // A sprite's advance is its width and its size its height.
    const Vec2 center = corner + Vec2(item.origin.x + item.advance / 2, item.middle);
    painter.SetMaterial(material);
    painter.Draw(*item.sprite, Rect::Around(center, {item.advance, item.size}), item.color.value_or(WHITE) * lighting);
  }
}

}  // namespace Engine
