/*
 * Computes sizes and places for nodes in two passes, all widths and then all heights, so that a
 * height may depend on a settled width. RunRules orders the rules by depth and applies them in
 * turn: a fitter changes its own node, while a group gets slots from its subclass through Arrange
 * and writes them to the children. Preferred lengths travel the other way, from content up through
 * nested groups, and change nothing. Update runs the live rules without force, whereas Rebuild
 * forces those under one node.
 */
#include "engine/ui/Layout.h"

#include <numeric>

#include "engine/core/NodeData.h"

namespace Engine {
namespace {

/// Lengths that differ by less are the same: a size that is set and read back has been rounded.
constexpr float EPSILON = 0.01f;

// A disabled component counts as absent, and an empty node gives an empty ref, so callers need a
// single test.
template <class T>
Ref<T> Enabled(Node node) {
  const Ref<T> found = node ? node.Get<T>() : Ref<T>();
  return found && found->IsEnabled() ? found : Ref<T>();
}

bool IsIgnored(Node node) {
  const Ref<LayoutItem> item = Enabled<LayoutItem>(node);
  return item && item->ignore;
}

float PaddingBefore(const Insets& padding, Axis axis) { return axis == HORIZONTAL ? padding.left : padding.top; }
float PaddingAround(const Insets& padding, Axis axis) {
  return axis == HORIZONTAL ? padding.left + padding.right : padding.top + padding.bottom;
}

/// The share of the spare room that goes to the left of the children, or above them.
float ShareBefore(Vec2 align, Axis axis) { return axis == HORIZONTAL ? align.x : 1 - align.y; }

// The test also keeps the unsigned count from wrapping below zero when there are no children.
float Gaps(float spacing, size_t count) { return count > 1 ? spacing * (count - 1) : 0; }

Vec2 With(Vec2 vector, Axis axis, float value) {
  vector[axis] = value;
  return vector;
}

// Adds the difference to the size delta, because on a stretched node the delta is not the length
// itself.
void SetLength(Node node, Axis axis, float length) {
  const float missing = length - node.Size()[axis];
  if (std::abs(missing) > EPSILON) node.SetSizeDelta(With(node.SizeDelta(), axis, node.SizeDelta()[axis] + missing));
}

void RunRules(const std::vector<LayoutRule*>& rules, bool force) {
  std::vector<std::pair<int, LayoutRule*>> ranked;
  for (LayoutRule* rule : rules) {
    const LayoutRule::Turn turn = rule->WhenToApply();
    // Each level of depth is worth 2 and arranging children 1, so a node has its size before its
    // children are placed: a sizing rule on a root ranks 2, a group there 3, a sizing rule on a
    // child 4.
    int rank = turn == LayoutRule::Turn::ArrangesChildren;
    for (const NodeData* node = &rule->Object().Data(); node; node = node->parent) rank += 2;
    ranked.emplace_back(turn == LayoutRule::Turn::Last ? std::numeric_limits<int>::max() : rank, rule);
  }
  std::ranges::stable_sort(ranked, {}, &std::pair<int, LayoutRule*>::first);
  for (const Axis axis : {HORIZONTAL, VERTICAL}) {
    for (const auto& entry : ranked) Guarded(entry.second, [&] { entry.second->Apply(axis, force); });
  }
}

}  // namespace

std::vector<Node> LayoutGroup::Members() const {
  std::vector<Node> members = Object().Children();
  std::erase_if(members, [](Node child) { return !child.IsActiveSelf() || IsIgnored(child); });
  return members;
}

void LayoutGroup::Apply(Axis axis, bool force) {
  std::vector<Slot> slots = Arrange(axis);
  const auto same = [](const Slot& a, const Slot& b) {
    return a.child == b.child && std::abs(a.start - b.start) < EPSILON && std::abs(a.length - b.length) < EPSILON;
  };
  // Compares with the slots last written, not with where the children are now. Nothing is stored
  // on this return, so small changes add up against the old slots until they reach EPSILON.
  if (!force && std::ranges::equal(slots, applied_[axis], same)) return;

  for (const auto& [child, start, length] : slots) {
    const float anchor = Anchor::TOP_LEFT[axis];
    // Pivots count from the bottom but slots from the top: start 10, length 40 and a vertical
    // pivot of 0.25 give 10 + 40 * 0.75 = 40, written below as -40 since y points up.
    const float pivot = start + length * ShareBefore(child.Pivot(), axis);
    // A child that fits itself to its content takes its new length by itself, right after this.
    const float size = Controls(child, axis) ? length : child.Size()[axis];
    child.SetAnchors(With(child.AnchorMin(), axis, anchor), With(child.AnchorMax(), axis, anchor))
        .SetSizeDelta(With(child.SizeDelta(), axis, size))
        .SetAnchoredPosition(With(child.AnchoredPosition(), axis, axis == HORIZONTAL ? pivot : -pivot));
  }
  applied_[axis] = std::move(slots);
}

// An item's own share wins over the expand setting, which counts as a share of 1. A share of zero
// does not exempt a child from expanding.
float LineLayout::Flexibility(Node child, Axis axis) const {
  const Ref<LayoutItem> item = Enabled<LayoutItem>(child);
  if (item && item->flexible[axis] > 0) return item->flexible[axis];
  return axis == HORIZONTAL ? expandWidth : expandHeight;
}

// SizeFitter asks this too, so that group and fitter do not both set one length.
bool LineLayout::Controls(Node child, Axis axis) const {
  const Ref<LayoutItem> item = Enabled<LayoutItem>(child);
  return (axis == HORIZONTAL ? controlWidth : controlHeight) || Flexibility(child, axis) > 0 ||
         (item && item->preferred[axis] > 0);
}

float LineLayout::LengthOf(Node child, Axis axis) const {
  const Ref<LayoutItem> item = Enabled<LayoutItem>(child);
  if (item && item->preferred[axis] > 0) return item->preferred[axis];
  const Ref<SizeFitter> fitter = Enabled<SizeFitter>(child);
  // A fitter on the child runs after this group, so the content is asked directly; the child's
  // present size may date from the last layout.
  if (Controls(child, axis) || (fitter && fitter->Fits(axis))) {
    if (const Ref<Measurable> content = child.Get<Measurable>()) return content->PreferredLength(axis);
  }
  // The size of a stretched child is our own doing, so it says nothing about what the child wants.
  return Flexibility(child, axis) > 0 ? 0 : child.Size()[axis];
}

float LineLayout::PreferredLength(Axis axis) const {
  const std::vector<Node> members = Members();
  float total = axis == direction ? Gaps(spacing, members.size()) : 0;
  for (const Node child : members) {
    const float length = LengthOf(child, axis);
    total = axis == direction ? total + length : std::max(total, length);
  }
  return total + PaddingAround(padding, axis);
}

std::vector<LayoutGroup::Slot> LineLayout::Arrange(Axis axis) const {
  const float room = Object().Size()[axis] - PaddingAround(padding, axis);
  const bool squeezes = axis == HORIZONTAL ? controlWidth : controlHeight;
  std::vector<Slot> slots;
  for (const Node child : Members()) slots.push_back({child, PaddingBefore(padding, axis), LengthOf(child, axis)});

  if (axis != direction) {
    for (auto& [child, start, length] : slots) {
      if (Flexibility(child, axis) > 0 || (squeezes && length > room)) length = std::max(room, 0.0f);
      // A child longer than the room gives a negative difference and sticks out: 140 in a room of
      // 100, centred, starts 20 early.
      start += (room - length) * ShareBefore(align, axis);
    }
    return slots;
  }

  // Spare room goes to the flexible children. Room that is short is taken from them too, or else from all that may
  // give.
  float spare = room - Gaps(spacing, slots.size());
  for (const Slot& slot : slots) spare -= slot.length;
  std::vector<float> weights;
  for (const Slot& slot : slots) {
    const float flexibility = Flexibility(slot.child, axis);
    // Shrinking goes by length, so children keep their proportions: 200 and 400 in a room of 300
    // become 100 and 200.
    weights.push_back(spare >= 0 ? flexibility : squeezes || flexibility > 0 ? slot.length : 0);
  }
  const float totalWeight = std::accumulate(weights.begin(), weights.end(), 0.0f);
  // The limit keeps lengths from falling below zero. Shares are relative: a lone child with 0.5
  // still takes all the spare room.
  const float shared = totalWeight > 0 ? std::max(spare, -totalWeight) : 0;

  // Alignment acts only on what the children did not absorb. If none can give, this is negative
  // and the line overflows.
  float next = (spare - shared) * ShareBefore(align, axis);
  for (size_t i = 0; i < slots.size(); ++i) {
    if (totalWeight > 0) slots[i].length += shared * weights[i] / totalWeight;
    slots[i].start += next;
    next += slots[i].length + spacing;
  }
  return slots;
}

glm::ivec2 GridLayout::Shape(int count) const {
  const auto lines = [&](int each) { return (count + each - 1) / each; };
  if (count == 0) return {0, 0};
  if (columns <= 0 && rows > 0) return {lines(rows), std::min(rows, count)};
  // One spacing is added because the last cell needs none after it: width 320 with cells of 100
  // and spacing 10 gives 330 / 110 = 3. EPSILON keeps a rounded width from losing a column.
  const float room = Object().Size().x - PaddingAround(padding, HORIZONTAL) + spacing.x + EPSILON;
  const int across = columns > 0 ? columns : std::max<int>(room / std::max(cellSize.x + spacing.x, 1.0f), 1);
  return {std::min(across, count), lines(across)};
}

float GridLayout::PreferredLength(Axis axis) const {
  const int cells = Shape(Members().size())[axis];
  return cells * cellSize[axis] + Gaps(spacing[axis], cells) + PaddingAround(padding, axis);
}

std::vector<LayoutGroup::Slot> GridLayout::Arrange(Axis axis) const {
  const std::vector<Node> members = Members();
  const glm::ivec2 shape = Shape(members.size());
  const float spare = Object().Size()[axis] - PreferredLength(axis);
  const float first = PaddingBefore(padding, axis) + spare * ShareBefore(align, axis);
  // Must agree with the choice in Shape, where columns win if both are set.
  const Axis filledFirst = columns <= 0 && rows > 0 ? VERTICAL : HORIZONTAL;

  std::vector<Slot> slots;
  for (const Node child : members) {
    const int index = slots.size();
    // With three columns filled row by row, index 7 lands in column 1, row 2, counted from zero.
    const int cell = axis == filledFirst ? index % shape[filledFirst] : index / shape[filledFirst];
    slots.push_back({child, first + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]});
  }
  return slots;
}

bool SizeFitter::Fits(Axis axis) const {
  const Node node = Object();
  const FitMode mode = axis == HORIZONTAL ? width : height;
  if (mode != FitMode::IfUnsized) return mode == FitMode::Always;
  const float length = node.Size()[axis];
  // A length that still equals the last fitted one is the fitter's own, so it keeps following the
  // content; one set from elsewhere ends that.
  return node.AnchorMin()[axis] == node.AnchorMax()[axis] &&
         (length == 0 || std::abs(length - fitted_[axis]) <= EPSILON);
}

void SizeFitter::Apply(Axis axis, bool) {
  const Node node = Object();
  const Ref<Measurable> content = node.Get<Measurable>();
  const Ref<LayoutGroup> group = Enabled<LayoutGroup>(node.Parent());
  // A parent group that controls this length has already set it, and fitting would overwrite it.
  if (!content || !Fits(axis) || (group && !IsIgnored(node) && group->Controls(node, axis))) return;
  fitted_[axis] = content->PreferredLength(axis);
  SetLength(node, axis, fitted_[axis]);
}

void AspectFitter::Apply(Axis, bool) {
  const Node node = Object();
  // Also guards the divisions below against zero.
  if (aspect <= 0) return;
  if (mode == AspectMode::HeightFromWidth) return SetLength(node, VERTICAL, node.Size().x / aspect);
  if (mode == AspectMode::WidthFromHeight) return SetLength(node, HORIZONTAL, node.Size().y * aspect);
  if (!node.Parent()) return;
  const Vec2 room = node.Parent().Size();
  // In a parent of 400 by 300 with aspect 2, InsideParent gives 400 by 200 and CoverParent 600 by
  // 300.
  const float height =
      mode == AspectMode::InsideParent ? std::min(room.y, room.x / aspect) : std::max(room.y, room.x / aspect);
  SetLength(node, HORIZONTAL, height * aspect);
  SetLength(node, VERTICAL, height);
}

namespace Layout {
namespace {

template <class Group, class... Args>
Node AddGroup(Node parent, const char* name, const Args&... args) {
  const Node node = parent.AddChild(name);
  node.Add<Group>(args...);
  // This is what lets a group without a size take that of its children, yet yield to a size given
  // later.
  node.Add<SizeFitter>(FitMode::IfUnsized, FitMode::IfUnsized);
  return node;
}

}  // namespace

Node Row(Node parent, const LineOptions& options) { return AddGroup<LineLayout>(parent, "Row", HORIZONTAL, options); }
Node Column(Node parent, const LineOptions& options) {
  return AddGroup<LineLayout>(parent, "Column", VERTICAL, options);
}
Node Grid(Node parent, const GridOptions& options) { return AddGroup<GridLayout>(parent, "Grid", options); }

Node Spacer(Node parent) {
  const Node node = parent.AddChild("Spacer");
  // Flexible on both axes, so it serves rows and columns alike; its own size is ignored and it
  // starts from length zero.
  node.Add<LayoutItem>().flexible = {1, 1};
  return node;
}

Node Ignore(Node node) {
  node.GetOrAdd<LayoutItem>().ignore = true;
  return node;
}

// Rules above the node do not run, so its own slot in a parent group is not refreshed.
void Rebuild(Node node) {
  std::vector<LayoutRule*> rules;
  for (const Ref<LayoutRule>& rule : node.GetAllInChildren<LayoutRule>(true)) {
    if (rule->IsEnabled()) rules.push_back(rule.Get());
  }
  RunRules(rules, true);
}

void Update() { RunRules(LayoutRule::Live(), false); }

}  // namespace Layout
}  // namespace Engine
