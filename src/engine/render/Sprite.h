#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// A picture within a texture; a cheap value. An empty one tests false.
struct Sprite {
  /// The whole texture, one unit to the pixel.
  static Sprite FromTexture(std::shared_ptr<Texture> texture);
  /// A PNG or JPEG file; empty if it cannot be read.
  static Sprite FromFile(const std::filesystem::path& file);

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite& other) const { return texture == other.texture && uv == other.uv; }

  std::shared_ptr<Texture> texture;
  /// The asset's key, if it is one.
  std::string key;
  /// In canvas units.
  Vec2 size;
  /// What is left after trimming the transparent margins, as fractions of the size with y up.
  Rect content{{0, 0}, {1, 1}};
  /// Where `content` lies in the texture: `min` is its top left.
  Rect uv{{0, 0}, {1, 1}};
  /// The edges that keep their size when the sprite is stretched.
  Insets border;
  Vec2 pivot{0.5f};
  /// Has no transparent pixel, so it needs no blending.
  bool opaque = false;
};

}  // namespace Engine
