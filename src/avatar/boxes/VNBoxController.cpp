/*
 * Keeps one view for each box of the manager and lets each view follow the clock or a click. A
 * view works on its own copy of the box. A successful click removes the box from the manager
 * first, and then has the controller rebuild the views from the shortened list.
 */
#include "avatar/boxes/VNBoxController.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Stage.h"

namespace Vantor::BoxSystem {

void VNBoxController::EnterList() {
  if (VNBoxManager::Instance && VNBoxManager::Instance->clockController)
    VNBoxManager::Instance->clockController->StartTicking();
}

void VNBoxController::LeaveList() {
  if (VNBoxManager::Instance && VNBoxManager::Instance->clockController)
    VNBoxManager::Instance->clockController->StopTicking();
}

// Rebuilds every view from the manager's list, so `VNBoxManager::Instance` must exist by now.
// Views from an earlier call are destroyed first, so calling again leaves no duplicates.
void VNBoxController::SetupBoxes() {
  for (const Node view : boxesList) Destroy(view);
  boxesList.clear();
  for (const VNBox& box : VNBoxManager::Instance->boxesList) {
    const Node view = Instantiate(VNBoxManager::Instance->configSO.boxPrefab, container);
    view.Get<VNBoxView>()->SetBox(box, *this);
    boxesList.push_back(view);
  }
}

void VNBoxController::OnBoxRemoved(Node view) {
  std::erase(boxesList, view);
  Destroy(view);
  SetupBoxes();
}

void VNBoxView::SetBox(const VNBox& newBox, VNBoxController& controller) {
  box = newBox;
  boxesController = &controller;
  // Comes last, because it reads the box that was just copied in.
  SetBoxByType();
}

void VNBoxView::SetBoxByType() {
  switch (box.openingType) {
    case OpeningType::TIME:
      return SetBoxTime();
    case OpeningType::COINS:
      return SetBoxCoins();
    case OpeningType::FREE:
      return SetBoxFree();
  }
}

// The label is not written here; the next tick fills it in.
void VNBoxView::SetBoxTime() { VNBoxClockController::OnClockTick.Connect(this, &VNBoxView::Tick); }

void VNBoxView::Tick() {
  countdown->text = VNBoxTimeHelper::GetFormattedDeliveryInterval(box.GetOpeningTime());
  // `GetOpeningTime` above updates the status, so the check must follow it. On the tick that
  // reaches zero, "Open" replaces the countdown and the view stops listening.
  if (box.status != BoxStatus::OPENED) return;
  VNBoxClockController::OnClockTick.Disconnect(this);
  countdown->text = "Open";
}

void VNBoxView::SetBoxFree() { countdown->text = "Open"; }

void VNBoxView::SetBoxCoins() { countdown->text = fmt::format("{}", box.openingTypeValue); }

void VNBoxView::OnClickBox() { box.Open({this, &VNBoxView::OnBoxOpenSucess}, {this, &VNBoxView::OnBoxOpenFail}); }

void VNBoxView::OnBoxOpenSucess() { boxesController->OnBoxRemoved(Object()); }

void VNBoxView::OnBoxOpenFail() {
  if (box.openingType != OpeningType::COINS) return Log::Info("Espere mais...");
  box.openingTypeValue = 0;
  box.status = BoxStatus::OPENED;
}

}  // namespace Vantor::BoxSystem
