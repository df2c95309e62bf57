#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Layout.h"

namespace Engine {

/// Moves `content` behind its object's rectangle, by dragging, flinging or the mouse wheel; on unscaled time. A drag
/// across its direction goes to the drag handler above, so rows may scroll inside a page that scrolls. Other
/// code may move the content too. `Ui::ScrollList` builds one.
class ScrollView : public LayoutRule, public DragHandler, public WheelHandler {
 public:
  /// From 0 to 1 on each axis, where 0 shows the left or the bottom end; beyond that while stretched.
  Vec2 NormalizedPosition() const;
  /// Lays the content out first, and stops it.
  void SetNormalizedPosition(Axis axis, float position);
  /// Shows the left and the top end.
  void ScrollToStart();
  /// Puts an object of the content as near the middle as the ends allow.
  void CenterOn(Node item);
  void Stop() { velocity = {0, 0}; }
  bool IsDragging() const { return finger_ && !handedTo_; }

  void OnDragPrepare(const PointerEvent& event) override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;

  /// A child of this object.
  Node content;
  bool horizontal = true, vertical = true;
  /// Where content that is smaller than the view rests.
  Vec2 restingPlace = Anchor::TOP_LEFT;
  /// Off, the content has no ends: for a carousel that places it by itself.
  bool bounded = true;
  /// Stretches past the ends and springs back.
  bool elastic = true;
  bool inertia = true;
  /// A drag that begins along an axis that the view does not scroll goes to the nearest drag handler above. Off, the
  /// view keeps it, for a view that passes drags on by rules of its own.
  bool handsOnCrossDrags = true;
  /// The share of a fling's speed that is left after a second.
  float speedKept = 0.135f;
  /// In units a second.
  Vec2 velocity{0};

  /// A turn of the wheel counts as a whole drag, so snapping code need not know about it.
  Signal<> onDragBegin, onDragEnd;
  /// The content has moved, for whatever reason; with the normalized position.
  Signal<Vec2> onScrolled;

  /// Content that was at rest and has changed size is put within its ends at once, with no spring.
  void Apply(Axis axis, bool force) override;
  Turn WhenToApply() const override { return Turn::Last; }

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  bool Scrolls(Axis axis) const { return axis == HORIZONTAL ? horizontal : vertical; }
  /// The anchored positions between which the content may rest.
  Rect Range() const;
  Vec2 Confined(Vec2 position) const;
  void Coast(float seconds);

  std::optional<int> finger_;
  Ref<DragHandler> handedTo_;
  /// Where the finger was last, and where the content would be if the ends did not hold it back.
  Vec2 fingerAt_{0}, pulledTo_{0};
  std::optional<Vec2> lastPosition_;
  Rect lastRange_;
};

}  // namespace Engine
