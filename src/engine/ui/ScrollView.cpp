#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// How readily the content follows the finger just past an end. It never gives more than the length of the view.
constexpr float GIVE = 0.55f;
/// Of the critically damped spring that brings it back, in radians a second.
constexpr float SPRING = 16;
/// How quickly the measured speed follows the finger's, per second.
constexpr float SPEED_TRACKING = 20;
/// In units, and in units a second: any less is rest.
constexpr float REST_DISTANCE = 0.5f, REST_SPEED = 5;
constexpr float WHEEL_STEP = 220;

Vec2 Stretched(Vec2 pull, Vec2 view) { return pull * GIVE / (glm::abs(pull) * GIVE / view + 1.0f); }
/// The pull that gives a stretch, for a finger that catches the content on its way back.
Vec2 PullFor(Vec2 stretch, Vec2 view) { return stretch / GIVE / glm::max(1.0f - glm::abs(stretch) / view, 0.1f); }

}  // namespace

Rect ScrollView::Range() const {
  const Rect view = Object().LocalRect();
  const Vec2 size = content.Size() * glm::abs(Vec2(content.Scale()));
  const Vec2 anchor = view.At(glm::mix(content.AnchorMin(), content.AnchorMax(), content.Pivot()));
  const Vec2 spare = view.Size() - size;
  const Vec2 highest = view.min + glm::max(spare, 0.0f) * restingPlace + size * content.Pivot() - anchor;
  return {highest + glm::min(spare, 0.0f), highest};
}

Vec2 ScrollView::Confined(Vec2 position) const {
  const Rect range = Range();
  for (const Axis axis : {HORIZONTAL, VERTICAL}) {
    if (bounded && Scrolls(axis)) position[axis] = std::clamp(position[axis], range.min[axis], range.max[axis]);
  }
  return position;
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  Vec2 position = Anchor::TOP_LEFT;
  for (const Axis axis : {HORIZONTAL, VERTICAL}) {
    const float travel = range.Size()[axis];
    if (travel > REST_DISTANCE) position[axis] = (range.max[axis] - content.AnchoredPosition()[axis]) / travel;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  Layout::Rebuild(content);
  Vec2 place = content.AnchoredPosition();
  place[axis] = Range().At(Vec2(1 - position))[axis];
  content.SetAnchoredPosition(place);
  velocity[axis] = 0;
}

void ScrollView::ScrollToStart() {
  if (horizontal) SetNormalizedPosition(HORIZONTAL, 0);
  if (vertical) SetNormalizedPosition(VERTICAL, 1);
}

void ScrollView::CenterOn(Node item) {
  Layout::Rebuild(content);
  const Vec2 center = Object().ToLocal(item.ToWorld({item.LocalRect().Center(), 0}));
  const Vec2 shift = (Object().LocalRect().Center() - center) * Vec2(horizontal, vertical);
  content.SetAnchoredPosition(Confined(content.AnchoredPosition() + shift));
  Stop();
}

void ScrollView::OnDragPrepare(const PointerEvent&) {
  for (Node node = Object(); node; node = node.Parent()) {
    if (const Ref<ScrollView> view = node.Get<ScrollView>()) view->Stop();
  }
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  if (finger_ || !content) return;
  finger_ = event.finger;
  const Vec2 way = glm::abs(event.position - event.pressPosition);
  if (handsOnCrossDrags && !Scrolls(way.x > way.y ? HORIZONTAL : VERTICAL))
    handedTo_ = Object().Parent().GetInParents<DragHandler>();
  if (handedTo_) return handedTo_->OnDragBegin(event);

  fingerAt_ = ScreenToLocal(Object(), event.position - event.delta).value_or(Vec2(0));
  const Vec2 confined = Confined(content.AnchoredPosition());
  pulledTo_ = confined + PullFor(content.AnchoredPosition() - confined, glm::max(Object().Size(), 1.0f));
  onDragBegin.Emit();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (finger_ != event.finger) return;
  if (handedTo_) return handedTo_->OnDrag(event);
  const Vec2 finger = ScreenToLocal(Object(), event.position).value_or(fingerAt_);
  pulledTo_ += (finger - std::exchange(fingerAt_, finger)) * Vec2(horizontal, vertical);
  const Vec2 confined = Confined(pulledTo_);
  if (!elastic) pulledTo_ = confined;
  content.SetAnchoredPosition(confined + Stretched(pulledTo_ - confined, glm::max(Object().Size(), 1.0f)));
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
  if (finger_ != event.finger) return;
  finger_.reset();
  if (const Ref<DragHandler> outer = std::exchange(handedTo_, {})) return outer->OnDragEnd(event);
  if (!inertia) Stop();
  onDragEnd.Emit();
}

void ScrollView::OnWheel(Vec2 notches) {
  if (finger_ || !content) return;
  // Most mice have one wheel. It turns a row only when there is no page around that row to turn.
  if (!vertical && notches.x == 0) {
    if (const Ref<WheelHandler> outer = Object().Parent().GetInParents<WheelHandler>()) return outer->OnWheel(notches);
    notches.x = -notches.y;
  }
  onDragBegin.Emit();
  Stop();
  content.SetAnchoredPosition(Confined(content.AnchoredPosition() - notches * Vec2(horizontal, vertical) * WHEEL_STEP));
  onDragEnd.Emit();
}

void ScrollView::Coast(float seconds) {
  Vec2 position = content.AnchoredPosition();
  const Vec2 confined = Confined(position);
  for (const Axis axis : {HORIZONTAL, VERTICAL}) {
    float& speed = velocity[axis];
    float stretch = position[axis] - confined[axis];
    if (stretch != 0) {
      const float decay = std::exp(-SPRING * seconds);
      const float drift = (speed + SPRING * stretch) * seconds;
      stretch = (stretch + drift) * decay;
      speed = (speed - SPRING * drift) * decay;
      if (std::abs(stretch) < REST_DISTANCE || !elastic) stretch = speed = 0;
      position[axis] = confined[axis] + stretch;
    } else {
      speed *= std::pow(speedKept, seconds);
      if (std::abs(speed) < REST_SPEED || !inertia || !Scrolls(axis)) speed = 0;
      position[axis] += speed * seconds;
      if (!elastic && Confined(position)[axis] != position[axis]) speed = 0;
    }
  }
  content.SetAnchoredPosition(elastic ? position : Confined(position));
}

void ScrollView::Apply(Axis axis, bool) {
  if (axis != VERTICAL || !content) return;
  const Rect range = Range();
  if (std::exchange(lastRange_, range) == range || finger_ || velocity != Vec2(0)) return;
  content.SetAnchoredPosition(Confined(content.AnchoredPosition()));
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  if (!IsDragging()) {
    // New ends are for the layout step to deal with, unless the content is on the move.
    if (velocity != Vec2(0) || Range() == lastRange_) Coast(seconds);
  } else if (lastPosition_) {
    velocity = Lerp(velocity, (content.AnchoredPosition() - *lastPosition_) / seconds, seconds * SPEED_TRACKING);
  }
  const Vec2 position = content.AnchoredPosition();
  if (std::exchange(lastPosition_, position).value_or(position) != position) onScrolled.Emit(NormalizedPosition());
}

void ScrollView::OnDisable() {
  // The end of the drag will not reach a view that is off, and the view above must not be left waiting for it.
  if (const Ref<DragHandler> outer = std::exchange(handedTo_, {})) outer->OnDragEnd({*finger_});
  finger_.reset();
  Stop();
}

}  // namespace Engine
