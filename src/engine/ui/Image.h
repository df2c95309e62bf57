#pragma once

#include "engine/ui/Canvas.h"

namespace Engine {

enum class ImageFit {
  /// Fills the rectangle; nine-sliced if the sprite has a border.
  Stretch,
  /// Keeps its proportions and lies inside the rectangle.
  Contain,
  /// Keeps its proportions and fills the rectangle, losing what sticks out. For backgrounds and thumbnails.
  Cover,
};

/// Where a partly filled image begins. The radial ones begin at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A sprite on a canvas. Without a sprite it is a plain rectangle of its colour.
class Image : public Graphic {
 public:
  /// Gives the object the sprite's own size.
  void SetNativeSize() { Object().SetSize(sprite.size); }
  /// The box that the whole sprite takes, given `fit`.
  Rect SpriteRect() const;
  void Paint(Painter& painter, Color shade) override;

  Sprite sprite;
  ImageFit fit = ImageFit::Stretch;
  /// Enlarges or shrinks the nine-slice border.
  float borderScale = 1;
  /// How much is shown, from 0 to 1.
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;
};

/// A texture on a canvas, such as a video or what a camera saw. Without a texture it draws nothing.
class RawImage : public Graphic {
 public:
  void Paint(Painter& painter, Color shade) override;

  std::shared_ptr<Texture> texture;
  Rect uv{{0, 0}, {1, 1}};
};

}  // namespace Engine
