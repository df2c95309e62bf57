/*
 * Moves a row so that the selected item stands where the middle of the window is. `OnStart` takes
 * the measurements that the later moves rely on. Until an arrow is used, each frame reads the
 * selection back from the item positions.
 */
#include "framework/ui/scroll/ScrollViewSnapper.h"

#include "engine/tween/Tween.h"

namespace Vantor::Marrek::ScrollView {

void ScrollViewSnapper::OnStart() {
  if (objectsList.empty()) return;
  Layout::Rebuild(containerObject);
  objectBoxSize_ = objectsList.front().Size().x + containerObject.Get<LineLayout>()->spacing;
  // Taken after the layout is rebuilt but before `Reset` moves the row, since all later positions
  // are worked out from it.
  center_ = containerObject.Position();
  initialContainerXPosition_ = center_.x + (Count() % 2 == 0 ? objectBoxSize_ / 2 : 0);
  Reset();
  DetectSelection();
}

void ScrollViewSnapper::OnUpdate() {
  if (shouldCheckObject) DetectSelection();
}

void ScrollViewSnapper::DetectSelection() {
  const Axis axis = isVertical ? VERTICAL : HORIZONTAL;
  const float center = containerObject.Parent().ToWorld(center_)[axis];
  // Half an item to either side. If no item is that near, the previous selection stands.
  const float reach = objectBoxSize_ / 2 * std::abs(containerObject.WorldScale().x);
  for (int i = 0; i < Count(); ++i) {
    if (std::abs(objectsList[i].WorldPosition()[axis] - center) < reach) selectedObject = i;
  }
}

Vec3 ScrollViewSnapper::SelectedPosition() const {
  // With four items of 100 centred on 0, the starting x is 50. Item 0 gives 50 + 100 * (2 - 0 - 1)
  // = 150, which cancels its own place at -150.
  const float x = initialContainerXPosition_ + objectBoxSize_ * (Middle() - selectedObject - 1);
  return {x, containerObject.Position().y, 0};
}

void ScrollViewSnapper::StepBy(int steps) {
  // Otherwise `OnUpdate` would overwrite the new selection with the items that glide past.
  shouldCheckObject = false;
  MoveToPosition(std::max(0, std::min(selectedObject + steps, Count() - 1)));
}

void ScrollViewSnapper::Move() {
  Tween::Move(containerObject, SelectedPosition(), SNAP_TIME);
  TellListeners(selectedObject);
}

void ScrollViewSnapper::MoveToPosition(int position) {
  selectedObject = position;
  Move();
}

void ScrollViewSnapper::SelectObjectByClick(int objectIndex) {
  // `std::exchange` hands back the old selection while storing the new one: from item 1 to item 3
  // is a distance of 2, so 0.2 seconds.
  const int distance = std::abs(std::exchange(selectedObject, objectIndex) - objectIndex);
  Tween::Move(containerObject, SelectedPosition(), distance * SNAP_TIME);
}

void ScrollViewSnapper::Reset() {
  selectedObject = Middle();
  containerObject.SetPosition(SelectedPosition());
}

}  // namespace Vantor::Marrek::ScrollView
