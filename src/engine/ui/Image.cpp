/*
 * Draws sprites and textures into their object's rectangle, with fitting, cropping and partial
 * fills. SpriteRect first finds the box of the whole sprite; Paint then picks a way to fill it:
 * cropped, whole, as a radial wedge, or as a nine-sliced bar. Cropping and wedges work in
 * fractions of the sprite's box, with y upwards, and are turned into texture coordinates only at
 * the end.
 */
#include "engine/ui/Image.h"

namespace Engine {
namespace {

/// The part of a sprite inside `part`, given as fractions of its size, as a sprite of its own.
Sprite Cropped(Sprite sprite, const Rect& part) {
  const Rect kept = sprite.content.Intersection(part);
  const auto uvAt = [&](Vec2 point) {
    // Texture coordinates cover only `content`, so the point is first made relative to it: with
    // content from 0.2 to 1, a point at 0.6 is halfway. The flip is there because they run
    // downwards.
    const Vec2 fraction = (point - sprite.content.min) / sprite.content.Size();
    return sprite.uv.At({fraction.x, 1 - fraction.y});
  };
  sprite.uv = {uvAt({kept.min.x, kept.max.y}), uvAt({kept.max.x, kept.min.y})};
  // uvAt reads `content` by reference, so it may change only after `uv` is worked out. The max
  // turns an inside-out overlap into an empty one.
  sprite.content = {kept.min, glm::max(kept.min, kept.max)};
  sprite.border = {};
  return sprite;
}

/// Draws a wedge of the sprite, an eighth of a turn at a time.
void PaintWedge(Painter& painter, const Sprite& sprite, const Rect& rect, Color shade, float turns, float direction) {
  const Vec2 centre = glm::clamp(Vec2(0.5f), sprite.content.min, sprite.content.max);
  const auto vertex = [&](Vec2 point) {
    point = glm::clamp(point, sprite.content.min, sprite.content.max);
    const Vec2 fraction = (point - sprite.content.min) / sprite.content.Size();
    return Vertex{rect.At(point), sprite.uv.At({fraction.x, 1 - fraction.y}), shade};
  };
  const auto onEdge = [&](float turn) {
    const Vec2 ray(direction * std::sin(turn * 2 * PI), std::cos(turn * 2 * PI));
    // Stretches the ray until its longer side is 0.5, which puts it on the edge of the unit
    // square: an eighth of a turn lands on the corner (1, 1).
    return vertex(0.5f + ray * 0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  // Corners fall on odd eighths, so the edge within one step is straight and a triangle covers it
  // exactly. At 0.3 turns there are three steps, the last cut short at 0.3.
  for (int eighth = 0; eighth < turns * 8; ++eighth) {
    const Vertex end = onEdge(std::min((eighth + 1) / 8.0f, turns));
    painter.Quad(sprite.texture.get(), {vertex(centre), onEdge(eighth / 8.0f), end, end});
  }
}

Rect FilledPart(FillFrom from, float amount) {
  if (from == FillFrom::Left) return {{0, 0}, {amount, 1}};
  if (from == FillFrom::Right) return {{1 - amount, 0}, {1, 1}};
  if (from == FillFrom::Bottom) return {{0, 0}, {1, amount}};
  return {{0, 1 - amount}, {1, 1}};
}

}  // namespace

Rect Image::SpriteRect() const {
  Rect rect = Object().LocalRect();
  if (fit == ImageFit::Stretch || sprite.size.x * sprite.size.y <= 0) return rect;
  const Vec2 ratio = rect.Size() / sprite.size;
  // A square sprite of 100 in a 200 x 100 rectangle has ratios 2 and 1: Contain gives 100 x 100,
  // Cover 200 x 200.
  const float scale = fit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  return Rect::Around(rect.Center(), sprite.size * scale);
}

void Image::Paint(Painter& painter, Color shade) {
  const Rect rect = SpriteRect();
  if (rect.IsEmpty() || fillAmount <= 0) return;

  if (fillAmount >= 1 && fit == ImageFit::Cover) {
    // The visible share of the oversized box, (1, 0.5) for a 200 x 200 box in a 200 x 100
    // rectangle, cut from the middle.
    const Vec2 kept = Object().Size() / rect.Size();
    painter.Draw(Cropped(sprite, Rect::Around(Vec2(0.5f), kept)), rect, shade);
  } else if (fillAmount >= 1) {
    painter.Draw(sprite, rect, shade, borderScale);
  } else if (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise) {
    PaintWedge(painter, sprite, rect, shade, fillAmount, fillFrom == FillFrom::Clockwise ? 1 : -1);
  } else if (const Rect part = FilledPart(fillFrom, fillAmount); sprite.border == Insets{}) {
    painter.Draw(Cropped(sprite, part), rect, shade);
  } else {
    // A nine-sliced bar grows, and so keeps both of its round ends.
    painter.Draw(sprite, {rect.At(part.min), rect.At(part.max)}, shade, borderScale);
  }
}

void RawImage::Paint(Painter& painter, Color shade) {
  if (texture) painter.Quad(texture.get(), Object().LocalRect(), uv, shade);
}

}  // namespace Engine
