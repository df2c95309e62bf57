// A grid of tiles, and the two components that draw it and make it solid. Cell x, y is the square of one unit whose
// bottom left corner lies at x, y in the object's space.
//
//   ground.Add<Tilemap>().SetTile({3, 0}, "Mine/Rock");
//   ground.Add<TilemapRenderer>();
//   ground.Add<TilemapCollider2D>();
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/render/Renderer.h"

namespace Engine {

using Cell = glm::ivec2;

class Tilemap : public Component {
 public:
  /// A tile is the key of a sprite. An empty one clears the cell.
  void SetTile(Cell cell, const std::string& tile);
  /// Empty where there is none.
  std::string GetTile(Cell cell) const;
  Cell WorldToCell(Vec3 world) const { return glm::floor(Vec2(Object().ToLocal(world))); }

  /// Tints every tile.
  Color color;

 private:
  friend class TilemapRenderer;
  friend class TilemapCollider2D;

  /// Row by row from the bottom, each from the left.
  struct RowOrder {
    bool operator()(Cell a, Cell b) const { return std::pair(a.y, a.x) < std::pair(b.y, b.x); }
  };

  /// Indexes into `tiles_`.
  std::map<Cell, size_t, RowOrder> cells_;
  std::vector<std::string> tiles_;
  int revision_ = 0;
};

/// Draws the tilemap of its object. Each sprite keeps its own size about the middle of its cell, so tiles that are a
/// little larger than a cell overlap and show no seams.
class TilemapRenderer : public Renderer {
 public:
  void Paint(Painter& painter) override;

  float pixelsPerUnit = 100;

 private:
  std::vector<Sprite> sprites_;
};

/// Makes every filled cell of its object's tilemap solid. Cells are merged into boxes along their rows first, so a
/// floor has no seam for a sliding body to catch on.
class TilemapCollider2D : public Collider2D {
 protected:
  std::vector<Piece> Pieces() const override;

 private:
  mutable std::vector<Piece> pieces_;
  mutable int revision_ = 0;
};

}  // namespace Engine
