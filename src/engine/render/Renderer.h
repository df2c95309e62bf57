// What cameras see in the world. Things are drawn by `sortingOrder`, then from far to near, then oldest first.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Painter.h"

namespace Engine {

class Renderer : public Component, public Roster<Renderer> {
 public:
  /// The painter comes with this object's transform and this renderer's material.
  virtual void Paint(Painter& painter) = 0;

  int sortingOrder = 0;
  Material material;
};

/// Draws a sprite about its pivot, seen from both sides.
class SpriteRenderer : public Renderer {
 public:
  /// The box that is drawn, in the object's space.
  Rect Bounds() const;
  void Paint(Painter& painter) override;

  Sprite sprite;
  Color color;
  /// How many of the sprite's units make one unit of the world.
  float pixelsPerUnit = 100;
  /// Stretches (or nine-slices) the sprite to this size in world units.
  std::optional<Vec2> size;
  bool flipX = false;
  bool flipY = false;
  /// Takes the level of the scene's global and point lights (`Light2D`); then `material`'s shader is not used.
  bool lit = false;
};

/// Sorts everything below it as one thing, such as the layers of a figure.
class SortingGroup : public Component, public Roster<SortingGroup> {
 public:
  int sortingOrder = 0;
};

}  // namespace Engine
