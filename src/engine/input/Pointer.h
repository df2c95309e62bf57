// Pointer events. A component gets them by also deriving from one of the handlers below. On a canvas its object is hit
// inside its rectangle; in the world, inside its `TapArea`. An event goes to the nearest object with such a handler,
// from the one that was hit upwards.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

struct PointerEvent {
  int finger = 0;
  /// In screen pixels from the bottom left.
  Vec2 position;
  Vec2 pressPosition;
  /// Since the last event.
  Vec2 delta;
  /// The finger has moved past the drag threshold since the press.
  bool dragging = false;
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  /// Whether a press would do anything now. One that would not is still swallowed.
  virtual bool TakesPress() const { return true; }
  virtual void OnPress(const PointerEvent&) {}
  /// Comes to whatever took the press: when the finger lifts, or when another object's drag takes it away.
  virtual void OnRelease(const PointerEvent&) {}
  /// After the release, if the finger lifted over the object that it pressed.
  virtual void OnClick(const PointerEvent&) {}
  /// The pressing finger left the object, or came back.
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// True for a drag surface: the world object under it gets the press as well.
  virtual bool LetsPressThrough() const { return false; }
  /// The finger came down; it may never drag.
  virtual void OnDragPrepare(const PointerEvent&) {}
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(Vec2 notches) = 0;
};

/// Where a world object can be touched: a box or an ellipse in its own plane. Of several, the nearest is hit.
class TapArea : public Component, public Roster<TapArea> {
 public:
  Rect Bounds() const { return Rect::Around(center, size); }
  bool Contains(Vec2 local) const;

  Vec2 center;
  Vec2 size{1};
  bool round = false;
};

namespace Pointer {

/// What lies under a point of the screen.
struct Hit {
  /// The top object of the interface that stops the pointer.
  Node interface;
  /// The world object, unless the interface hides it.
  Node world;
  /// Who would get a press and a drag there.
  Node press;
  Node drag;
  /// The world object that would get the press too, through a drag surface.
  Node pressThrough;
};

Hit HitTest(Vec2 screen);
/// Hands a drag's event to every live drag handler of every ancestor of `node`, from its parent up to the root and in
/// component order on each: for a view that passes on what it does not handle itself.
void SendToAncestors(Node node, void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event);
inline bool IsOverInterface(Vec2 screen) { return static_cast<bool>(HitTest(screen).interface); }

/// Fires at every press, before any handler, with the object that takes it (which may be empty).
inline Signal<Node> onAnyPress;

/// The runtime's step: turns this frame's touches into events.
void Dispatch();
/// Releases whatever is held, without clicks.
void CancelAll();

}  // namespace Pointer
}  // namespace Engine
