/*
 * Settles at the beginning of a drag whether this view or its ancestors own it, then sends the
 * later events to that owner until the drag ends.
 */
#include "games/toykingdom/toycity/ScrollRectEx.h"

namespace Vantor::Kelvaro::Minigames::ToyKingdom {

void ScrollRectEx::OnDragPrepare(const PointerEvent& event) {
  Pointer::SendToAncestors(Object(), &DragHandler::OnDragPrepare, event);
  ScrollView::OnDragPrepare(event);
}

void ScrollRectEx::OnDragBegin(const PointerEvent& event) {
  const Vec2 way = glm::abs(event.delta);
  // With only vertical scrolling on, a delta of (8, 3) goes to the ancestors; a tie such as (5, 5)
  // stays here, as both comparisons are strict.
  routeToParent = (!horizontal && way.x > way.y) || (!vertical && way.x < way.y);
  if (routeToParent) return Pointer::SendToAncestors(Object(), &DragHandler::OnDragBegin, event);
  ScrollView::OnDragBegin(event);
}

void ScrollRectEx::OnDrag(const PointerEvent& event) {
  if (routeToParent) return Pointer::SendToAncestors(Object(), &DragHandler::OnDrag, event);
  ScrollView::OnDrag(event);
}

void ScrollRectEx::OnDragEnd(const PointerEvent& event) {
  if (routeToParent) {
    Pointer::SendToAncestors(Object(), &DragHandler::OnDragEnd, event);
  } else {
    ScrollView::OnDragEnd(event);
  }
  routeToParent = false;
}

}  // namespace Vantor::Kelvaro::Minigames::ToyKingdom
