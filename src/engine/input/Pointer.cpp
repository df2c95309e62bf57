/*
 * Turns each frame's touches into press, drag and wheel calls on components. `Dispatch` feeds each
 * touch through `Press`, `Move` and `Release`, and a grip per finger remembers which objects were
 * chosen at the press, so later calls go to them wherever the finger is. `HitTest` finds those
 * objects by asking the interface first and the world behind it only if needed, then climbing to
 * the nearest ancestor with a handler. `Input::BeginFrame` has to run before `Dispatch` for the
 * touches to be current.
 */
#include "engine/input/Pointer.h"

#include <map>
#include <ranges>
#include <utility>

#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

/// How far a finger moves before it drags, as a fraction of the screen's height. Small hands wobble.
constexpr float DRAG_THRESHOLD = 0.018f;

/// What one finger holds.
struct Grip {
  PointerEvent event;
  Node press;
  // A world object behind a drag surface, pressed along with it.
  Node pressThrough;
  Node drag;
  // Whether the finger was over `press` at the last check; a change sends enter or exit.
  bool inside = true;
};

std::map<int, Grip> grips;

template <class T>
T* FindLive(Node node) {
  for (Component* component : node.Components()) {
    if (T* found = component->IsLive() ? dynamic_cast<T*>(component) : nullptr) return found;
  }
  return nullptr;
}

// Begins with the node itself and answers an empty node if no ancestor has a live handler.
template <class Handler>
Node NearestWith(Node node) {
  while (node && !FindLive<Handler>(node)) node = node.Parent();
  return node;
}

/// Calls `method` on each live handler of the object.
template <class Handler, class Method, class Argument>
void Send(Node node, Method method, const Argument& argument) {
  if (!node) return;
  // Goes through a copy, because a handler may add or remove components of its own object.
  for (Component* component : std::vector(node.Components())) {
    if (Handler* handler = component->IsLive() ? dynamic_cast<Handler*>(component) : nullptr) {
      Guarded(component, [&] { (handler->*method)(argument); });
    }
  }
}

bool StopsPointer(Node node) {
  return std::ranges::any_of(node.Components(), [](Component* component) {
    if (!component->IsLive()) return false;
    const auto* graphic = dynamic_cast<Graphic*>(component);
    return (graphic && graphic->blocksPointer) || dynamic_cast<PressHandler*>(component) ||
           dynamic_cast<DragHandler*>(component);
  });
}

// Children are tried before their parent and the last child first, so the topmost object wins. A
// child may stick out of its parent and still be hit, unless a mask cuts it off.
Node HitBranch(Node node, const Ray& ray, bool isTop) {
  const auto isUnderPointer = [&] {
    const auto hit = Intersect(node, ray);
    return hit && !node.LocalRect().IsEmpty() && node.LocalRect().Contains(hit->first);
  };
  if (!node.Components().empty()) {
    // A nested canvas is left out of its parent's branch; just the canvas that the search began
    // with may pass.
    if (!isTop && FindLive<Canvas>(node)) return {};
    // Shuts out the whole branch, children included, so that the pointer reaches what lies behind.
    if (const auto* group = FindLive<CanvasGroup>(node); group && !group->blocksPointer) return {};
    const auto* mask = FindLive<Mask>(node);
    if (((mask && !mask->inverted) || FindLive<RectMask>(node)) && !isUnderPointer()) return {};
  }
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (const Node hit = node.Child(i).IsActive() ? HitBranch(node.Child(i), ray, false) : Node()) return hit;
  }
  return StopsPointer(node) && isUnderPointer() ? node : Node();
}

/// The cameras that draw to the window, top one first, down to the first that covers it.
std::vector<Camera*> VisibleCameras() {
  std::vector<Camera*> visible;
  const std::vector<Camera*> cameras = CamerasInOrder();
  for (Camera* camera : cameras | std::views::reverse) {
    if (camera->target || !camera->Object().IsRunning()) continue;
    visible.push_back(camera);
    if (camera->background) break;
  }
  return visible;
}

Node HitInterface(Vec2 screen) {
  const std::vector<Canvas*> overlays = OverlayCanvases();
  for (const Canvas* canvas : overlays | std::views::reverse) {
    if (!canvas->Object().IsRunning()) continue;
    // An overlay is laid out in screen units, so the ray starts at the screen position itself and
    // goes straight in.
    if (const Node hit = HitBranch(canvas->Object(), {{screen, 0}, {0, 0, 1}}, true)) return hit;
  }
  for (const Camera* camera : VisibleCameras()) {
    const std::vector<Drawable> drawables = DrawablesOf(*camera, false);
    for (const Drawable& drawable : drawables | std::views::reverse) {
      if (const Node hit = HitBranch(drawable.canvas->Object(), camera->ScreenToRay(screen), true)) return hit;
    }
  }
  return {};
}

Node HitWorld(Vec2 screen) {
  for (const Camera* camera : VisibleCameras()) {
    const Ray ray = camera->ScreenToRay(screen);
    Node nearest;
    float nearestDistance = camera->farPlane;
    for (const TapArea* area : TapArea::Live()) {
      const auto hit = camera->Sees(area->Object().Layer()) ? Intersect(area->Object(), ray) : std::nullopt;
      // Drops areas behind the camera or farther than the best so far, which starts at the far
      // plane.
      if (!hit || hit->second < 0 || hit->second > nearestDistance || !area->Contains(hit->first)) continue;
      nearest = area->Object();
      nearestDistance = hit->second;
    }
    // What is seen takes the tap; a trigger volume is not seen, and lets it through.
    const auto solid = Physics3D::Raycast(ray.origin, ray.direction, nearestDistance,
                                          {.layers = camera->layerMask, .triggers = false});
    // The ray was cut at the nearest tap area, so a solid found here lies in front of it and takes
    // its place, even without a press handler.
    if (solid && solid->collider) nearest = solid->collider->Object();
    if (nearest) return nearest;
  }
  return {};
}

void Press(const Touch& touch) {
  const Pointer::Hit hit = Pointer::HitTest(touch.position);
  const PointerEvent event{touch.finger, touch.position, touch.position};
  // Stored before the handlers run, so that a `CancelAll` from one of them finds this grip.
  grips[touch.finger] = {event, hit.press, hit.pressThrough, hit.drag};
  Pointer::onAnyPress.Emit(hit.press);
  Send<PressHandler>(hit.press, &PressHandler::OnPress, event);
  Send<PressHandler>(hit.pressThrough, &PressHandler::OnPress, event);
  Send<DragHandler>(hit.drag, &DragHandler::OnDragPrepare, event);
}

void Move(Grip& grip, Vec2 position) {
  PointerEvent& event = grip.event;
  if (position == event.position) return;
  event.delta = position - event.position;
  event.position = position;

  // Measured from where the finger went down, not from its last place, so slow moves count too. On
  // a screen 1000 high the drag starts at 18.
  if (!event.dragging && glm::distance(position, event.pressPosition) >= DRAG_THRESHOLD * Screen::Size().y) {
    event.dragging = true;
    // A drag that belongs to another object, such as a list around a button, takes the finger
    // over: the button is released and forgotten, so no click follows. An object that handles both
    // keeps its press and can still be clicked.
    if (grip.drag && grip.drag != grip.press) {
      Send<PressHandler>(std::exchange(grip.press, {}), &PressHandler::OnRelease, event);
    }
    Send<DragHandler>(grip.drag, &DragHandler::OnDragBegin, event);
  }
  if (event.dragging) Send<DragHandler>(grip.drag, &DragHandler::OnDrag, event);

  if (grip.press && grip.inside != (Pointer::HitTest(position).press == grip.press)) {
    grip.inside = !grip.inside;
    Send<PressHandler>(grip.press, grip.inside ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit, event);
  }
}

// Each pressed object gets its release, but a click only if it is still what lies under the
// finger.
void Release(const Grip& grip, const Pointer::Hit& under) {
  for (const auto& [pressed, now] : {std::pair(grip.press, under.press), {grip.pressThrough, under.pressThrough}}) {
    Send<PressHandler>(pressed, &PressHandler::OnRelease, grip.event);
    if (pressed == now) Send<PressHandler>(pressed, &PressHandler::OnClick, grip.event);
  }
  if (grip.event.dragging) Send<DragHandler>(grip.drag, &DragHandler::OnDragEnd, grip.event);
}

}  // namespace

// Starts above the node, so a handler can pass on an event without being called again itself.
void Pointer::SendToAncestors(Node node, void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event) {
  for (Node ancestor = node ? node.Parent() : Node(); ancestor; ancestor = ancestor.Parent()) {
    Send<DragHandler>(ancestor, method, event);
  }
}

bool TapArea::Contains(Vec2 local) const {
  // Dividing by the size makes an ellipse: in an area of 200 by 100, the point (90, 0) from the
  // centre gives 0.45 and is inside, while (90, 30) gives about 0.54 and is outside.
  return round ? glm::length((local - center) / size) <= 0.5f : Bounds().Contains(local);
}

Pointer::Hit Pointer::HitTest(Vec2 screen) {
  Hit hit{.interface = HitInterface(screen)};
  if (!hit.interface) hit.world = HitWorld(screen);
  const Node top = hit.interface ? hit.interface : hit.world;
  hit.press = NearestWith<PressHandler>(top);
  hit.drag = NearestWith<DragHandler>(top);
  // A button that lies on a drag surface keeps its press to itself.
  const bool onSurface = hit.interface && hit.drag && (!hit.press || hit.drag.IsInside(hit.press));
  // The surface may agree to share the finger. Then `world` is filled although the interface was
  // hit, and the object there is pressed as well.
  if (onSurface && FindLive<DragHandler>(hit.drag)->LetsPressThrough()) {
    hit.world = HitWorld(screen);
    hit.pressThrough = NearestWith<PressHandler>(hit.world);
  }
  return hit;
}

void Pointer::Dispatch() {
  // A copy, since a handler may lead to `Input::Reset`, which empties the list.
  for (const Touch& touch : std::vector(Input::Touches())) {
    if (touch.phase == TouchPhase::Began) Press(touch);
    const auto grip = grips.find(touch.finger);
    // After a `CancelAll` the finger has no grip, and is ignored until it begins again.
    if (grip == grips.end()) continue;
    Move(grip->second, touch.position);
    // The grip leaves the map before its handlers run, so a `CancelAll` from one of them does not
    // release it twice.
    if (touch.phase == TouchPhase::Ended) Release(grips.extract(grip).mapped(), HitTest(touch.position));
  }
  if (Input::Wheel() != Vec2(0)) {
    // Only the interface is searched, so the wheel never reaches world objects.
    const Node target = NearestWith<WheelHandler>(HitInterface(Input::PointerPosition()));
    Send<WheelHandler>(target, &WheelHandler::OnWheel, Input::Wheel());
  }
}

void Pointer::CancelAll() {
  // The map is emptied first, and the empty hit matches no pressed object: all get their release,
  // and a drag its end, but none a click.
  for (const auto& [finger, grip] : std::exchange(grips, {})) Release(grip, {});
}

}  // namespace Engine
