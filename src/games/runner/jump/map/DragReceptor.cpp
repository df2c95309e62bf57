/*
 * Scrolls the map by moving a camera up and down between two height marks. Each drag event becomes
 * a share of a reference distance, PerformDrag turns that into a camera step, and the last share
 * fades out as a glide after release. A shared flag tells clickable elements that a drag is going
 * on.
 */
#include "games/runner/jump/map/DragReceptor.h"

#include "framework/ui/input/ClickableGameElement.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Map {

using Marrek::Interactions::ClickableGameElement;

void DragReceptor::OnWake() {
  minDragUnits_ = glm::distance(dragInitTriggerMark.WorldPosition(), dragEndTriggerMark.WorldPosition());
  maxHeightWorld_ = maxHeightTransform.WorldPosition().y;
  minHeightWorld_ = minHeightTransform.WorldPosition().y;
  // The flag is static and outlives this object, so it is cleared here and in OnDestroy in case a
  // drag never reached its end.
  ClickableGameElement::isDragging = false;
}

void DragReceptor::OnDestroy() { ClickableGameElement::isDragging = false; }

void DragReceptor::PutCamera(float y) {
  targetCamera.SetWorldPosition(Vec2(targetCamera.WorldPosition().x, std::clamp(y, minHeightWorld_, maxHeightWorld_)));
}

void DragReceptor::StartPosition(Node levelTransform) { PutCamera(levelTransform.WorldPosition().y); }

void DragReceptor::OnDragBegin(const PointerEvent& event) {
  // A glide left over from the last drag would go on moving the camera under the finger.
  glide_.Cancel();
  dragInit_ = event.position;
  ClickableGameElement::isDragging = true;
}

void DragReceptor::OnDrag(const PointerEvent& event) {
  // Measured from the previous event, not from the start of the drag: a change of 50 over a
  // reference of 200 gives -0.25.
  lastDragDistancePercent_ = -(event.position.y - std::exchange(dragInit_, event.position).y) / minDragUnits_;
  PerformDrag();
}

void DragReceptor::OnDragEnd(const PointerEvent&) {
  InterpolateStop();
  ClickableGameElement::isDragging = false;
}

void DragReceptor::PerformDrag() { PutCamera(targetCamera.WorldPosition().y + lastDragDistancePercent_ * scrollSpeed); }

void DragReceptor::InterpolateStop() {
  constexpr float FASTEST_DRAG = 0.25f, SHORTEST_GLIDE = 0.2f, LONGEST_GLIDE = 0.75f;
  // A faster last movement glides for longer: a share of 0.125 is half of FASTEST_DRAG and gives
  // 0.475 seconds.
  const float seconds = Lerp(SHORTEST_GLIDE, LONGEST_GLIDE, std::abs(lastDragDistancePercent_) / FASTEST_DRAG);
  // Each step is applied like another drag event, with a share that shrinks to 0, so the height
  // limits hold during the glide too.
  glide_ = Tween::Value(this, lastDragDistancePercent_, 0, seconds, [this](float percent) {
    lastDragDistancePercent_ = percent;
    PerformDrag();
  });
}

}  // namespace Map
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
