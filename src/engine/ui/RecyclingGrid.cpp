#include "engine/ui/RecyclingGrid.h"

#include <cmath>

namespace Engine {
namespace {

constexpr int UNPLACED = -2;

}  // namespace

int RecyclingGrid::CellsToFill(Vec2 viewSize) const {
  const int lines = static_cast<int>(std::ceil(viewSize[Along()] / Step())) + 1;
  return lines * PerLine();
}

int RecyclingGrid::PlaceOf(Node cell) const {
  for (size_t i = 0; i < cells.size() && i < places_.size(); ++i) {
    if (cells[i] == cell) return std::max(places_[i], -1);
  }
  return -1;
}

void RecyclingGrid::SetCount(int count) {
  count_ = std::max(count, 0);
  const auto* view = Object().Get<ScrollView>().Get();
  if (view && view->content) {
    const Axis along = Along();
    const int lines = (count_ + PerLine() - 1) / PerLine();
    const float lead = along == HORIZONTAL ? options.padding.left : options.padding.top;
    const float trail = along == HORIZONTAL ? options.padding.right : options.padding.bottom;
    const float length = lead + trail + std::max(lines * Step() - options.spacing[along], 0.0f);
    Vec2 size = view->content.SizeDelta();
    size[along] = length;
    view->content.SetSizeDelta(size);
  }
  Refresh(true);
}

void RecyclingGrid::Refresh(bool again) {
  // A cell not yet placed counts as neither shown nor hidden.
  places_.resize(cells.size(), UNPLACED);
  const auto* view = Object().Get<ScrollView>().Get();
  if (!view || !view->content) return;
  // How far the content has moved from its start: to the left when it scrolls across, up when it scrolls down.
  const float moved = Along() == HORIZONTAL ? -view->content.AnchoredPosition().x : view->content.AnchoredPosition().y;
  const float lead = Along() == HORIZONTAL ? options.padding.left : options.padding.top;
  const int lines = (count_ + PerLine() - 1) / PerLine();
  const int linesKept = std::max(static_cast<int>(cells.size()) / PerLine(), 1);
  const int first =
      std::clamp(static_cast<int>(std::floor((moved - lead) / Step())), 0, std::max(lines - linesKept, 0));

  // Each line of cells keeps the lines of its remainder, so that a step of the content moves one line of cells
  // alone. Every cell that moves leaves its place first, so that no place is ever shown twice.
  std::vector<int> next(cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    const int slot = static_cast<int>(i) / PerLine();
    const int line = first + ((slot - first) % linesKept + linesKept) % linesKept;
    const int place = line * PerLine() + static_cast<int>(i) % PerLine();
    next[i] = place < count_ ? place : -1;
    if (cells[i] && (next[i] != places_[i] || again) && places_[i] >= 0 && unbind) unbind(cells[i]);
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    const Node cell = cells[i];
    if (!cell || (next[i] == places_[i] && !again)) continue;
    places_[i] = next[i];
    if (next[i] < 0) {
      cell.SetActive(false);
      continue;
    }
    const int line = next[i] / PerLine(), across = next[i] % PerLine();
    const Vec2 step = options.cellSize + options.spacing;
    const Vec2 at = Along() == HORIZONTAL ? Vec2(line, across) : Vec2(across, line);
    cell.SetAnchors(Anchor::TOP_LEFT, Anchor::TOP_LEFT)
        .SetPivot(Anchor::TOP_LEFT)
        .SetSize(options.cellSize)
        .SetAnchoredPosition({options.padding.left + at.x * step.x, -(options.padding.top + at.y * step.y)});
    cell.SetActive(true);
    if (bind) bind(cell, next[i]);
  }
}

}  // namespace Engine
