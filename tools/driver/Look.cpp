/*
 * Works out which texts are visible on the screen and which objects a finger could reach. Both
 * queries walk the active nodes in front and cut their boxes down to what screen and masks leave.
 * Texts are then filtered by canvas, camera and opacity, while targets must pass the engine's own
 * hit test at some point of their boxes. Nothing is kept between calls, so the answers hold only
 * for the current frame.
 */
#include "Look.h"

#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/input/Pointer.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"

namespace Drive {
namespace {

using namespace Engine;

// Compared with the product of label colour, tint and group opacity: 0.5 * 1 * 0.03 = 0.015 counts
// as unseen.
constexpr float FAINTEST_VISIBLE = 0.02f;

/// The active objects of whichever is in front: the device's overlay or the app.
std::vector<Node> NodesInFront() {
  std::vector<Scene> scenes = Stage::Loaded();
  scenes.push_back(Stage::Persistent());
  // Replaces the list instead of adding to it, since a paused app is neither seen nor touched
  // behind the overlay.
  if (Time::IsAppPaused()) scenes = {Stage::OverlayScene()};
  std::vector<Node> nodes;
  for (const Scene& scene : scenes) std::ranges::copy(scene.Root().Tree(), std::back_inserter(nodes));
  return nodes;
}

/// The part of a rectangle of `node` that the screen and the masks above it leave.
Rect VisiblePart(Node node, const Rect& local) {
  Rect visible = ScreenBounds(node, local).Intersection({{0, 0}, Screen::Size()});
  // Starts at the parent, so a mask on the node itself does not cut it. Stops early once nothing
  // is left.
  for (Node above = node.Parent(); above && !visible.IsEmpty(); above = above.Parent()) {
    const Ref<Mask> mask = above.Get<Mask>();
    const Ref<RectMask> clip = above.Get<RectMask>();
    // An inverted mask is passed over, because it does not confine its children to its own
    // rectangle.
    if ((mask && mask->IsLive() && !mask->inverted) || (clip && clip->IsLive())) {
      visible = visible.Intersection(ScreenBounds(above, above.LocalRect()));
    }
  }
  return visible;
}

std::optional<SeenText> SeenTextOf(Node node) {
  const Ref<Label> label = node.Get<Label>();
  if (!label || !label->IsLive() || label->visibleCharacters == 0) return std::nullopt;
  const Ref<Canvas> canvas = Canvas::RootOf(node);
  if (!canvas || !canvas->IsLive()) return std::nullopt;
  const Ref<Camera> camera = canvas->ViewCamera();
  // A camera drawing into a target does not draw to the screen. A canvas without a camera passes
  // this test.
  if (camera && (camera->target || (canvas->mode == CanvasMode::World && !camera->Sees(canvas->Object().Layer())))) {
    return std::nullopt;
  }
  if (label->color.a * label->tint.a * CanvasGroup::AlphaOf(node) < FAINTEST_VISIBLE) return std::nullopt;
  if (label->PlainText().empty() || VisiblePart(node, label->TextBounds()).IsEmpty()) return std::nullopt;
  return SeenText{label->PlainText(), ScreenBounds(node, label->TextBounds()), label->IsClipped()};
}

// Where a component handles presses, its own TakesPress decides, even if it also handles drags.
// Any other live component counts when it is a drag handler.
bool TakesInput(Node node) {
  return std::ranges::any_of(node.Components(), [](Component* component) {
    const auto* press = dynamic_cast<PressHandler*>(component);
    return component->IsLive() && (press ? press->TakesPress() : dynamic_cast<DragHandler*>(component) != nullptr);
  });
}

/// Where a 3D collider lies on the screen, as the main camera shows it.
std::optional<Rect> OnScreen(const Collider3D& collider) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !camera->Sees(collider.Object().Layer())) return std::nullopt;
  const Bounds bounds = collider.WorldBounds();
  // Starts inside out, so the first corner sets both ends. If every corner is skipped it stays
  // empty and the collider has no place on the screen.
  Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
  const Mat4 pose = camera->Pose();
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the number pick the sides: corner 5, binary 101, is max x, min y, max z.
    const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                     corner & 4 ? bounds.max.z : bounds.min.z);
    // Behind the camera it cannot be tapped from where it is.
    if (glm::dot(point - Vec3(pose[3]), Vec3(pose[2])) <= camera->nearPlane) continue;
    const Vec2 screen = camera->WorldToScreen(point);
    box = {glm::min(box.min, screen), glm::max(box.max, screen)};
  }
  if (box.IsEmpty()) return std::nullopt;
  return box.Intersection({{0, 0}, Screen::Size()});
}

/// The boxes on the screen in which a press might reach `node`.
std::vector<Rect> BoxesOf(Node node) {
  std::vector<Rect> boxes;
  for (const Ref<Collider3D>& collider : node.GetAllInChildren<Collider3D>()) {
    if (!collider->IsLive() || collider->isTrigger) continue;
    if (const auto box = OnScreen(*collider)) boxes.push_back(*box);
  }
  if (!node.LocalRect().IsEmpty()) boxes.push_back(VisiblePart(node, node.LocalRect()));
  for (const Node member : node.Tree()) {
    if (const Ref<TapArea> area = member.Get<TapArea>()) boxes.push_back(VisiblePart(member, area->Bounds()));
    // The node's own rectangle was added above, so only the other members are taken here.
    if (const Ref<Graphic> graphic = member.Get<Graphic>(); graphic && graphic->blocksPointer && member != node) {
      boxes.push_back(VisiblePart(member, member.LocalRect()));
    }
  }
  std::erase_if(boxes, std::mem_fn(&Rect::IsEmpty));
  return boxes;
}

// Tries 25 points in each box, the middle first, because part of it may be covered by something
// else. Across a box from 0 to 100 the columns are 50, 30, 70, 8 and 92. Yields nothing if no
// point reaches the node, so a fully covered button is not a target.
std::optional<Vec2> PointThatReaches(Node node) {
  constexpr float FROM_THE_MIDDLE_OUT[] = {0.5f, 0.3f, 0.7f, 0.08f, 0.92f};
  // A node with a press handler must be reached by a press, directly or through the interface;
  // reaching it by drag alone is not enough.
  const bool byPress = static_cast<bool>(node.Get<PressHandler>());
  for (const Rect& box : BoxesOf(node)) {
    for (const float y : FROM_THE_MIDDLE_OUT) {
      for (const float x : FROM_THE_MIDDLE_OUT) {
        const Vec2 point = glm::round(box.At({x, y}));
        const Pointer::Hit hit = Pointer::HitTest(point);
        if (byPress ? hit.press == node || hit.pressThrough == node : hit.drag == node) return point;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<SeenText> SeenTexts() {
  std::vector<SeenText> texts;
  for (const Node node : NodesInFront()) {
    if (auto seen = SeenTextOf(node)) texts.push_back(std::move(*seen));
  }
  return texts;
}

std::vector<Target> Targets() {
  std::vector<Target> targets;
  for (const Node node : NodesInFront()) {
    // The cheap test comes first, as searching for a point can cost many hit tests.
    const std::optional<Vec2> point = TakesInput(node) ? PointThatReaches(node) : std::nullopt;
    if (!point) continue;
    Target& target = targets.emplace_back(node.Path(), "", *point);
    // A list is not named after its first item.
    if (!node.Get<PressHandler>()) continue;
    for (const Node member : node.Tree()) {
      const auto seen = target.text.empty() ? SeenTextOf(member) : std::nullopt;
      // Takes the first visible text that belongs to this handler. A label under a nested button
      // has that button as its nearest handler and does not name the outer one.
      if (seen && member.GetInParents<PressHandler>() == node.Get<PressHandler>()) target.text = seen->text;
    }
  }
  return targets;
}

}  // namespace Drive
