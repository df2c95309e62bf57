// A long grid in a scroll view that keeps only the cells in view: as many cell objects as fill the view and one line
// more, each bound to the place that it shows and bound again as the content scrolls. The owner makes the cells once,
// under the view's content, which has no layout of its own; `Ui::RecycledGrid` builds the view.
//
//   const auto grid = Ui::RecycledGrid(panel, {.cellSize = {300, 410}, .spacing = {18, 18}, .rows = 2});
//   grid.Place(Anchor::CENTER, {0, 0}, {1200, 860});
//   const Node content = grid->Object().Get<ScrollView>()->content;
//   for (int i = 0; i < grid->CellsToFill({1200, 860}); ++i) grid->cells.push_back(MakeCell(content));
//   grid.bind = [](Node cell, int place) { Show(cell, items[place]); };
//   grid.SetCount(items.size());
#pragma once

#include <functional>

#include "engine/ui/ScrollView.h"

namespace Engine {

class RecyclingGrid : public Component {
 public:
  /// With `rows` the grid fills column by column and scrolls across; else `columns` a row, and it scrolls down.
  explicit RecyclingGrid(const GridOptions& options = {}) : options(options) {}

  /// The cells that fill a view of this size, and one line more.
  int CellsToFill(Vec2 viewSize) const;
  /// Every cell leaves its place; the content takes the length of `count` places, and the cells in view are bound.
  void SetCount(int count);
  int Count() const { return count_; }
  /// The place that a cell shows, or -1 while it is hidden.
  int PlaceOf(Node cell) const;

  GridOptions options;
  std::vector<Node> cells;
  /// A cell comes into view at a place.
  std::function<void(Node cell, int place)> bind;
  /// A cell leaves its place, before it is given another or hidden.
  std::function<void(Node cell)> unbind;

 protected:
  void OnLateUpdate() override { Refresh(false); }

 private:
  Axis Along() const { return options.rows > 0 ? HORIZONTAL : VERTICAL; }
  int PerLine() const { return std::max(options.rows > 0 ? options.rows : options.columns, 1); }
  float Step() const { return options.cellSize[Along()] + options.spacing[Along()]; }
  /// Places the cells for the line first in view; `again` binds every cell anew.
  void Refresh(bool again);

  int count_ = 0;
  std::vector<int> places_;
};

}  // namespace Engine
