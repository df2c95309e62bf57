// The arena is drawn by three renderers, each in one batch from one page: the floor as the tiles in view, the food and
// the snakes. Each draws only what lies in the main camera's view. Their object lies flat on the ground, so that its x
// and y are the ground's x and z.
#pragma once

#include "engine/render/Renderer.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {

inline namespace Scripts {

/// What the main camera sees of the ground, as x and z; empty when there is no camera.
Rect GroundInView();

/// Depths of the arena's renderers, from the back.
namespace Depth {
enum { FLOOR, FOOD, SNAKES, ACCESSORIES };
}

class FloorRenderer : public Renderer {
 public:
  void Paint(Painter& painter) override;

  /// One tile, repeated; it is tinted with `color`.
  Sprite sprite;
  Color color;
  float tileSize = 12;
  /// The rim of the arena, drawn as a row of dots.
  float rimRadius = 1000;
  Sprite rimSprite;
  Color outside = Color::Hex(0x2B1B4F);
  /// Counted in the last frame, for the benchmark.
  int drawn = 0;
};

class FoodRenderer : public Renderer {
 public:
  void Paint(Painter& painter) override;

  Sprite sprite, glow;
  /// Across the dot, for each unit of its scale.
  float size = 2 * 0.12f;
  int drawn = 0;
};

class SnakeRenderer : public Renderer {
 public:
  void Paint(Painter& painter) override;

  Sprite segment, head, eyes;
  /// Across, for each unit of scale.
  float size = 1.5f;
  int drawn = 0;

 private:
  struct Item {
    float height;
    Vec2 center;
    float size;
    float heading;
    Color color;
    bool isHead;
  };
  std::vector<Item> items_;
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::Slither
