// Rows, columns and grids, and objects that size themselves:
//
//   Node row = Layout::Row(panel, {.spacing = 64}).Place(Anchor::BOTTOM, {0, 200}, {});
//   Ui::Picture(row, "Common/Coin", {96, 96});
//   Ui::Text(row, "250");
//
// A group that is given no width or no height takes that of its children. The engine lays out after the late update,
// and moves a group's children only when the outcome has changed, so a tween may move one in between. Inactive children
// take no room. To read positions or sizes in the same frame, call `Layout::Rebuild` first.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Also the index into a `Vec2`.
enum Axis { HORIZONTAL, VERTICAL };

/// A component that knows how much room its content wants. The height is asked once the width is settled.
class Measurable {
 public:
  virtual ~Measurable() = default;
  virtual float PreferredLength(Axis axis) const = 0;
};

/// What a child asks of the group that it is in.
class LayoutItem : public Component {
 public:
  /// Above zero, the child is given this width or height.
  Vec2 preferred{0};
  /// Its share of the room that is left over along a row or column; across one, any share fills it.
  Vec2 flexible{0};
  /// The group leaves it alone, as for a background.
  bool ignore = false;
};

/// Something that the layout step runs: all widths first and then all heights, parents before children.
class LayoutRule : public Component, public Roster<LayoutRule> {
 public:
  /// The order of the rules on one object; `Last` comes after those of all objects.
  enum class Turn { SizesObject, ArrangesChildren, Last };

  /// `force` also puts back what others have moved.
  virtual void Apply(Axis axis, bool force) = 0;
  virtual Turn WhenToApply() const { return Turn::SizesObject; }
};

/// Places the children of its object, anchoring them to its top left.
class LayoutGroup : public LayoutRule, public Measurable {
 public:
  void Apply(Axis axis, bool force) final;
  Turn WhenToApply() const final { return Turn::ArrangesChildren; }
  /// Whether the group decides that child's width or height.
  virtual bool Controls(Node child, Axis axis) const = 0;

 protected:
  /// A child's place along one axis, from the left or the top.
  struct Slot {
    Node child;
    float start = 0, length = 0;
  };

  std::vector<Node> Members() const;
  virtual std::vector<Slot> Arrange(Axis axis) const = 0;

 private:
  std::vector<Slot> applied_[2];
};

struct LineOptions {
  float spacing = 0;
  Insets padding;
  /// Where the children gather when there is room to spare.
  Vec2 align = Anchor::CENTER;
  /// Gives each child the size that its content prefers (less, if room is short), in place of its own.
  bool controlWidth = false, controlHeight = false;
  /// Stretches the children to fill the group.
  bool expandWidth = false, expandHeight = false;
};

/// A row, from left to right, or a column, from the top down.
class LineLayout : public LayoutGroup, public LineOptions {
 public:
  explicit LineLayout(Axis direction = HORIZONTAL, const LineOptions& options = {})
      : LineOptions(options), direction(direction) {}

  float PreferredLength(Axis axis) const override;
  bool Controls(Node child, Axis axis) const override;

  Axis direction;

 private:
  std::vector<Slot> Arrange(Axis axis) const override;
  float Flexibility(Node child, Axis axis) const;
  float LengthOf(Node child, Axis axis) const;
};

struct GridOptions {
  Vec2 cellSize{100};
  Vec2 spacing{0};
  /// Fixes the number of columns; or else of rows, which fills column by column. With neither, as many columns as fit.
  int columns = 0, rows = 0;
  Insets padding;
  Vec2 align = Anchor::CENTER;
};

/// Equal cells, from the top left.
class GridLayout : public LayoutGroup, public GridOptions {
 public:
  explicit GridLayout(const GridOptions& options = {}) : GridOptions(options) {}

  float PreferredLength(Axis axis) const override;
  bool Controls(Node, Axis) const override { return true; }

 private:
  std::vector<Slot> Arrange(Axis axis) const override;
  /// Columns and rows.
  glm::ivec2 Shape(int count) const;
};

enum class FitMode {
  Never,
  /// Unless the object is stretched, or someone else has given it a length other than zero.
  IfUnsized,
  Always,
};

/// Keeps its object as large as the label or the group on it prefers.
class SizeFitter : public LayoutRule {
 public:
  explicit SizeFitter(FitMode width = FitMode::Always, FitMode height = FitMode::Always)
      : width(width), height(height) {}

  bool Fits(Axis axis) const;
  void Apply(Axis axis, bool force) override;

  FitMode width, height;

 private:
  Vec2 fitted_{0};
};

enum class AspectMode { HeightFromWidth, WidthFromHeight, InsideParent, CoverParent };

/// Keeps its object's proportions.
class AspectFitter : public LayoutRule {
 public:
  explicit AspectFitter(AspectMode mode = AspectMode::InsideParent, float aspect = 1) : mode(mode), aspect(aspect) {}

  void Apply(Axis axis, bool force) override;

  AspectMode mode;
  /// Width over height.
  float aspect;
};

namespace Layout {

/// Each makes a child of `parent`, named "Row", "Column" or "Grid".
Node Row(Node parent, const LineOptions& options = {});
Node Column(Node parent, const LineOptions& options = {});
Node Grid(Node parent, const GridOptions& options);
/// An empty child of a row or column that takes up the spare room.
Node Spacer(Node parent);
/// Makes the group above leave `node` alone, and answers `node`.
Node Ignore(Node node);

/// Lays out `node` and all below it now; also inside a builder.
void Rebuild(Node node);

/// The runtime's step.
void Update();

}  // namespace Layout
}  // namespace Engine
