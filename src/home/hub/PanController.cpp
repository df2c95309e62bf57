/*
 * Turns pointer drags into camera moves. The base class admits one finger and calls BeginDrag,
 * Drag and EndDrag in that order, while the shared isDragging flag is up from the first event
 * until LetGo. Forwarded events from other elements join the same path through the static
 * Instance.
 */
#include "home/hub/PanController.h"

#include "framework/ui/input/ClickableGameElement.h"

namespace Vantor::Kelvaro::HubWorld {

using Marrek::Interactions::ClickableGameElement;

void HubDragSurface::OnDragBegin(const PointerEvent& event) {
  if (finger_) return;
  finger_ = event.finger;
  ClickableGameElement::isDragging = true;
  // From the press, so that the direction of even the shortest drag counts.
  BeginDrag(event.pressPosition);
  Drag(lastPosition_ = event.position);
}

void HubDragSurface::OnDrag(const PointerEvent& event) {
  if (finger_ == event.finger) Drag(lastPosition_ = event.position);
}

void HubDragSurface::OnDragEnd(const PointerEvent& event) {
  if (finger_ != event.finger) return;
  EndDrag(event.position);
  LetGo();
}

void HubDragSurface::OnDisable() {
  // With no finger held, the shared flag stays as it is, since another surface may have raised it.
  if (!finger_) return;
  EndDrag(lastPosition_);
  LetGo();
}

void HubDragSurface::LetGo() {
  finger_.reset();
  ClickableGameElement::isDragging = false;
}

void PanController::BeginDrag(Vec2 position) {
  dragInitOnWorld_ = Camera->ScreenToWorld(position);
  onDragBegin.Emit();
}

void PanController::Drag(Vec2 position) {
  const Node camera = Camera->Object();
  // If world x 3 was grabbed and the finger is now over x 5, the camera moves by -2, which brings
  // 3 back under it.
  camera.SetWorldPosition(camera.WorldPosition() + dragInitOnWorld_ - Camera->ScreenToWorld(position));
}

void PanThrough::OnDragBegin(const PointerEvent& event) {
  if (PanController::Instance) PanController::Instance->OnDragBegin(event);
}

void PanThrough::OnDrag(const PointerEvent& event) {
  if (PanController::Instance) PanController::Instance->OnDrag(event);
}

void PanThrough::OnDragEnd(const PointerEvent& event) {
  if (PanController::Instance) PanController::Instance->OnDragEnd(event);
}

}  // namespace Vantor::Kelvaro::HubWorld
