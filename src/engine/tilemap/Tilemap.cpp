/*
 * Keeps tiles as indexes into a list of sprite keys, which painting and collision read directly.
 * That list only grows, so the renderer's own list of loaded sprites can run parallel to it.
 * Setting a tile raises a revision, which tells the collider to merge the cells into boxes again.
 */
#include "engine/tilemap/Tilemap.h"

#include "engine/assets/Assets.h"

namespace Engine {

void Tilemap::SetTile(Cell cell, const std::string& tile) {
  ++revision_;
  if (tile.empty()) {
    cells_.erase(cell);
    return;
  }
  const size_t index = std::ranges::find(tiles_, tile) - tiles_.begin();
  if (index == tiles_.size()) tiles_.push_back(tile);
  cells_[cell] = index;
}

std::string Tilemap::GetTile(Cell cell) const {
  const auto found = cells_.find(cell);
  return found == cells_.end() ? "" : tiles_[found->second];
}

void TilemapRenderer::Paint(Painter& painter) {
  const Tilemap& tilemap = *Object().Get<Tilemap>();
  if (tilemap.color.a <= 0) return;
  while (sprites_.size() < tilemap.tiles_.size())
    sprites_.push_back(Assets::LoadSprite(tilemap.tiles_[sprites_.size()]));
  for (const auto& [cell, index] : tilemap.cells_) {
    const Sprite& sprite = sprites_[index];
    painter.Draw(sprite, Rect::Around(Vec2(cell) + 0.5f, sprite.size / pixelsPerUnit), tilemap.color);
  }
}

std::vector<Collider2D::Piece> TilemapCollider2D::Pieces() const {
  const Tilemap& tilemap = *Object().Get<Tilemap>();
  // Both revisions start at 0, which suits an untouched tilemap: no cells and no pieces.
  if (std::exchange(revision_, tilemap.revision_) == tilemap.revision_) return pieces_;

  std::vector<Rect> runs;
  for (const auto& [cell, index] : tilemap.cells_) {
    const Vec2 corner = cell;
    // Row order brings neighbours together. A run starts without width and grows by one per cell,
    // so cells 0, 1 and 3 give 0..2 and 3..4.
    if (runs.empty() || runs.back().At({1, 0}) != corner) runs.push_back({corner, corner + Vec2(0, 1)});
    ++runs.back().max.x;
  }
  std::vector<Rect> boxes;
  for (const Rect& run : runs) {
    // A run joins a box only if it lies right on top and both side edges match, so the result
    // stays a rectangle.
    const auto below = std::ranges::find_if(boxes, [&](const Rect& box) {
      return box.At({0, 1}) == run.min && box.max.x == run.max.x;
    });
    if (below == boxes.end()) {
      boxes.push_back(run);
    } else {
      below->max = run.max;
    }
  }
  pieces_.clear();
  for (const Rect& box : boxes) {
    pieces_.push_back({Piece::Kind::Polygon, {box.min, box.At({1, 0}), box.max, box.At({0, 1})}});
  }
  return pieces_;
}

}  // namespace Engine
