// Who touches whom in the arena, worked out at every fixed step. Every collider here is a circle on the ground, so a
// uniform grid of the plane, rebuilt at each step, finds the pairs; only the pairs that someone listens to are tested,
// and never two parts of one snake. What each listener touched at the last step is kept, to tell entering from staying.
#pragma once

#include <unordered_map>

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {

inline namespace Scripts {

class Snake;

/// A grid of circles on the ground, by cells of a fixed size.
class CircleGrid {
 public:
  struct Circle {
    Vec2 center;
    float radius;
    /// Whose it is, for the caller.
    uint32_t owner;
    uint32_t part;
  };

  explicit CircleGrid(float cellSize) : cellSize_(cellSize) {}

  void Clear();
  void Add(const Circle& circle);
  /// Sorts what was added into its cells.
  void Build();
  /// Calls `visit` with every circle that overlaps the circle given.
  template <class Visit>
  void Overlapping(Vec2 center, float radius, Visit&& visit) const {
    const glm::ivec2 from = CellOf(center - Vec2(radius + largest_)), to = CellOf(center + Vec2(radius + largest_));
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) {
        const auto cell = cells_.find(Key({x, y}));
        if (cell == cells_.end()) continue;
        for (uint32_t i = cell->second.first; i < cell->second.second; ++i) {
          const Circle& other = sorted_[i];
          const float reach = radius + other.radius;
          const Vec2 off = other.center - center;
          if (glm::dot(off, off) < reach * reach) visit(other);
        }
      }
    }
  }
  size_t Size() const { return circles_.size(); }

 private:
  glm::ivec2 CellOf(Vec2 point) const { return glm::ivec2(glm::floor(point / cellSize_)); }
  static uint64_t Key(glm::ivec2 cell) {
    return static_cast<uint64_t>(static_cast<uint32_t>(cell.x)) << 32 | static_cast<uint32_t>(cell.y);
  }

  float cellSize_;
  float largest_ = 0;
  std::vector<Circle> circles_, sorted_;
  std::vector<uint64_t> keys_;
  /// The range of `sorted_` in each cell.
  std::unordered_map<uint64_t, std::pair<uint32_t, uint32_t>> cells_;
};

/// Finds the overlaps of the arena's snakes and food, and tells those who listen.
class Overlaps : public Component {
 public:
  static constexpr float CELL = 4;

  /// Runs one step; the fixed step does this.
  void Step();

 protected:
  void OnFixedStep() override { Step(); }

 private:
  CircleGrid parts_{CELL}, food_{CELL};
  /// By snake id: what its head and its sensor touched.
  std::unordered_map<int, std::vector<uint64_t>> heads_, sensors_;
};

/// Names a snake's collider across steps.
inline uint64_t PartKey(uint32_t snake, uint32_t part) { return static_cast<uint64_t>(snake) << 32 | part; }

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::Slither
