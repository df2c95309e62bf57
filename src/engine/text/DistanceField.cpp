#include "engine/text/DistanceField.h"

namespace Engine {
namespace {

/// How far to each side of a segment we look, to learn whether it is an edge.
constexpr float PROBE = 0.02f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Where the outline crosses a horizontal line, and whether it runs up (1) or down (-1) there.
using Crossings = std::vector<std::pair<float, int>>;

Crossings CrossingsAt(const std::vector<Segment>& outline, float y) {
  Crossings crossings;
  for (const auto& [from, to] : outline) {
    if ((from.y <= y) == (to.y <= y)) continue;
    crossings.emplace_back(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), to.y > from.y ? 1 : -1);
  }
  return crossings;
}

bool IsInside(const Crossings& crossings, float x) {
  int winding = 0;
  for (const auto& [at, direction] : crossings) winding += at < x ? direction : 0;
  return winding != 0;
}

/// The outline without the stretches that lie buried in another contour, which would show as seams.
std::vector<Segment> Edges(const std::vector<Segment>& outline) {
  const auto covers = [&](Vec2 point) { return IsInside(CrossingsAt(outline, point.y), point.x); };
  std::vector<Segment> edges;
  for (const auto& [from, to] : outline) {
    const Vec2 along = to - from;
    std::vector<float> cuts{0, 1};
    for (const Segment& other : outline) {
      const float turn = Cross(along, other.to - other.from);
      if (turn == 0) continue;
      const float here = Cross(other.from - from, other.to - other.from) / turn;
      const float there = Cross(other.from - from, along) / turn;
      if (here > 0 && here < 1 && there >= 0 && there <= 1) cuts.push_back(here);
    }
    std::ranges::sort(cuts);
    const Vec2 side = Normalized(Vec2(-along.y, along.x)) * PROBE;
    for (size_t i = 1; i < cuts.size(); ++i) {
      const Segment piece{from + along * cuts[i - 1], from + along * cuts[i]};
      const Vec2 middle = (piece.from + piece.to) / 2.0f;
      if (piece.from != piece.to && covers(middle + side) != covers(middle - side)) edges.push_back(piece);
    }
  }
  return edges;
}

}  // namespace

std::vector<float> DistanceField(const std::vector<Segment>& outline, glm::ivec2 size, float reach) {
  // Squared distances first. Each edge visits only the pixels within its reach.
  std::vector<float> field(size.x * size.y, reach * reach);
  for (const Segment& edge : Edges(outline)) {
    // Copied, so that the compiler knows the field's rows cannot change them and keeps each row's loop tight.
    const Vec2 from = edge.from, along = edge.to - edge.from;
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(from, edge.to) - reach), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(from, edge.to) + reach) + 1, size);
    const Vec2 projection = along / glm::dot(along, along);
    for (int y = low.y; y < high.y; ++y) {
      const float dy = y + 0.5f - from.y, alongFromRow = dy * projection.y;
      float* const row = field.data() + size_t(y) * size.x;
      for (int x = low.x; x < high.x; ++x) {
        const float dx = x + 0.5f - from.x;
        const float t = std::clamp(dx * projection.x + alongFromRow, 0.0f, 1.0f);
        const float awayX = dx - along.x * t, awayY = dy - along.y * t;
        row[x] = std::min(row[x], awayX * awayX + awayY * awayY);
      }
    }
  }

  for (int y = 0; y < size.y; ++y) {
    const Crossings crossings = CrossingsAt(outline, y + 0.5f);
    for (int x = 0; x < size.x; ++x) {
      float& distance = field[y * size.x + x];
      distance = std::sqrt(distance) * (IsInside(crossings, x + 0.5f) ? 1 : -1);
    }
  }
  return field;
}

}  // namespace Engine
