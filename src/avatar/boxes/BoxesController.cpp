/*
 * Keeps the places of the list filled by swapping box views and countdown slots for one another.
 * When a delivery ends a slot's wait, the slot calls `LoadNewBoxes`, which slides slots away and
 * puts views in their places. A successful opening goes the other way: the rewards are paid, the
 * show starts if there is something to present, and an empty slot replaces the view. The order of
 * the container's children and the order of `boxesList` are separate and need not agree.
 */
#include "avatar/boxes/BoxesController.h"

#include <fmt/core.h>

#include "app/economy/ItemUnlocker.h"
#include "app/economy/MoneySystem.h"
#include "avatar/boxes/BoxsysDialog.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/storage/Store.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "framework/ui/dialogs/Toast.h"

namespace Vantor::Kelvaro::Boxsys {
namespace {

using Marrek::BaseUI::AlertDialog;
using Marrek::BaseUI::DialogType;
using Marrek::BaseUI::Toast;

constexpr float SHOW_TIME = 0.2f, EMPTY_SHOW_TIME = 0.3f, EMPTY_HIDE_TIME = 0.25f, EMPTY_POLL = 0.1f;
constexpr float HIDDEN_Y = -3000;

constexpr char NOT_ENOUGH_COINS[] = "Moedas insuficientes!";

int PlaceOf(Node slot) { return slot.SiblingIndex(); }

/// Its place goes to the slot that is made next, in the same frame.
void Remove(Node slot) {
  slot.SetActive(false);
  Destroy(slot);
}

}  // namespace

// The list

void BoxesController::EnterList() {
  VNBoxController::EnterList();
  if (!VNBoxManager::Instance) return;
  SetupBoxes();
  // With room for 4 and 1 box waiting, 3 slots are made; with more boxes than places the number is
  // negative and the loop makes none. Index 0 puts each slot in front among the children, while
  // `boxesList` gets it at the end.
  const int missing =
      VNBoxManager::Instance->configSO.maxStandardBoxes - static_cast<int>(VNBoxManager::Instance->boxesList.size());
  for (int i = 0; i < missing; ++i) CreateEmptyBox(0);
}

void BoxesController::LeaveList() {
  VNBoxController::LeaveList();
  // A newer controller may have entered itself in `OnWake` before this one leaves, and its entry
  // has to stay.
  if (Instance.Get() == this) Instance = {};
}

void BoxesController::CreateEmptyBox(int hierarchyIndex) {
  const Node slot = Instantiate(emptyPrefab, container);
  slot.SetSiblingIndex(hierarchyIndex);
  boxesList.push_back(slot);
}

void BoxesController::OnBoxRemoved(Node view) {
  const int place = PlaceOf(view);
  std::erase(boxesList, view);
  Remove(view);
  CreateEmptyBox(place);
}

void BoxesController::LoadNewBoxes() {
  // Each waiting slot calls in after the same delivery, so the flag lets the first call through
  // and turns others away until a replacement is finished.
  if (std::exchange(loadingNewBoxes, true)) return;
  std::vector<Node> emptySlots;
  std::vector<VNBox> shown;
  for (const Node slot : boxesList) {
    if (slot.Get<BoxViewEmpty>()) emptySlots.push_back(slot);
    if (const Ref<BoxView> view = slot.Get<BoxView>()) shown.push_back(view->box);
  }
  std::vector<VNBox> notCreated;
  for (const VNBox& box : VNBoxManager::Instance->boxesList) {
    const auto same = [&](const VNBox& other) { return other.IsSameDelivery(box); };
    if (std::ranges::none_of(shown, same)) notCreated.push_back(box);
  }
  // A slot for which no box has come stays, and counts down to the next delivery again.
  if (emptySlots.size() > notCreated.size()) emptySlots.resize(notCreated.size());
  // No slide starts in this case, so no callback would lower the flag and later deliveries would
  // be turned away.
  if (emptySlots.empty()) loadingNewBoxes = false;
  for (size_t i = 0; i < emptySlots.size(); ++i) {
    const Node slot = emptySlots[i];
    const VNBox box = notCreated[i];
    const auto replace = [this, slot, box] {
      // Both positions are taken before the slot goes: `place` among the children, `index` in the
      // list. If B replaces e1 in [A, e1, e2], `index` is 1, the list shrinks to [A, e2], and the
      // insert gives [A, B, e2].
      const int place = PlaceOf(slot);
      const auto index = std::ranges::find(boxesList, slot) - boxesList.begin();
      std::erase(boxesList, slot);
      Remove(slot);
      const Node view = Instantiate(VNBoxManager::Instance->configSO.boxPrefab, container);
      view.SetSiblingIndex(place);
      view.Get<BoxView>()->SetBox(box, *this);
      boxesList.insert(boxesList.begin() + std::min<ptrdiff_t>(index, std::ssize(boxesList)), view);
      loadingNewBoxes = false;
    };
    slot.Get<BoxViewEmpty>()->Hide({this, replace});
  }
}

// One box

void BoxView::OnStart() {
  // The packages are shared by all views, so the first view to start loads them for the rest. If
  // no package qualified, the list is still empty and the next view reads the catalogue again.
  if (!avatarPackages.empty()) return;
  for (Avatar::AvatarPackage& package :
       Json::LoadAsset<Avatar::AvatarAvailablePackagesAsset>(availablePacks).packagesList) {
    if (package.unlockMethod == PackageUnlockMethod::rewardedAd || package.unlockMethod == PackageUnlockMethod::coins)
      avatarPackages.push_back(std::move(package));
  }
}

void BoxView::SetBox(const VNBox& newBox, VNBoxController& controller) {
  Object().SetScale(0);
  Tween::Scale(Object(), 1, SHOW_TIME);
  VNBoxView::SetBox(newBox, controller);
}

void BoxView::Show(Action onComplete) {
  Tween::Scale(Object(), 1, SHOW_TIME).From(0).OnComplete(std::move(onComplete));
}

void BoxView::SetBoxTime() {
  VNBoxView::SetBoxTime();
  boxViewTime = Instantiate(timePrefab, childParent).Get<BoxViewTime>();
  boxViewTime->SetUp(*this);
  Tick();
}

void BoxView::SetBoxFree() {
  boxViewFree = Instantiate(freePrefab, childParent).Get<BoxViewFree>();
  boxViewFree->SetUp(*this);
}

void BoxView::SetBoxCoins() {
  boxViewCoins = Instantiate(coinsPrefab, childParent).Get<BoxViewCoins>();
  boxViewCoins->SetUp(*this);
  boxViewCoins->SetValue(box.openingTypeValue);
}

void BoxView::Tick() {
  if (!boxViewTime) return;
  // This comes before `SetOpen` because `SetCountdown` switches the countdown on; in the other
  // order an opened box would show it beside the button.
  boxViewTime->SetCountdown(VNBoxTimeHelper::GetFormattedDeliveryInterval(box.GetOpeningTime()));
  if (box.status != BoxStatus::OPENED) return;
  VNBoxClockController::OnClockTick.Disconnect(this);
  boxViewTime->SetOpen();
}

void BoxView::OnBoxOpenFail() {
  switch (box.openingType) {
    case OpeningType::TIME:
      Toast::Show("Espere mais...");
      return;
    case OpeningType::FREE:
      Toast::Show("Tente abrir novamente!");
      return;
    case OpeningType::COINS:
      return AskToBuy();
  }
}

void BoxView::AskToBuy() {
  // A balance equal to the price is enough. `Buy` tests the money again through `SpendCoins`,
  // since the balance may change while the question is open.
  if (MoneySystem::Instance().GetPlayerCoins() < box.openingTypeValue) {
    Toast::Show(NOT_ENOUGH_COINS);
    return;
  }
  AlertDialog::ShowRed("Abrir caixa", fmt::format("Gostaria de abrir esta caixa por {}?", box.openingTypeValue), "Sim",
                       {this, &BoxView::Buy}, "Não", {}, DialogType::ConfirmCancel);
}

void BoxView::Buy() {
  // A box that has been opened already, through another alert, is not paid for again.
  if (box.status == BoxStatus::REWARDED) return;
  // The price, the box's going and what it holds are kept in one write: an end of the app between them loses nothing.
  Store::Together([this] {
    if (!MoneySystem::Instance().SpendCoins(static_cast<float>(box.openingTypeValue))) {
      Toast::Show(NOT_ENOUGH_COINS);
      return;
    }
    box.BuyBox();
    OnClickBox();
  });
}

// Coin amounts stay apart: rewards of 10 and 20 add 30 to the wallet but come back as {10, 20},
// which become two tiles. An item is drawn in two steps, a package and then one of its items, so
// its chance depends on how many share the package. Nothing is taken out after a draw, so two
// rewards can give the same item.
void BoxView::PayOut(const VNBox& box, std::vector<int>& coinRewards, std::vector<Avatar::AvatarItem>& itemRewards) {
  for (const VNBoxReward& reward : box.rewards) {
    if (reward.type == RewardType::COINS) {
      MoneySystem::Instance().AddCoins(reward.amount);
      coinRewards.push_back(reward.amount);
      Log::Info("Ganhou MOEDAS: {}", reward.amount);
      continue;
    }
    // A catalogue without such packages, or with an empty one, gives nothing for this reward.
    if (avatarPackages.empty()) continue;
    const Avatar::AvatarPackage& package = Random::Pick(avatarPackages);
    if (package.itemAssets.empty()) continue;
    const Avatar::AvatarItem& item = Random::Pick(package.itemAssets);
    itemRewards.push_back(item);
    ItemUnlocker::RegisterKey(item.id);
  }
}

void BoxView::OnBoxOpenSucess() {
  std::vector<int> coinRewards;
  std::vector<Avatar::AvatarItem> itemRewards;
  PayOut(box, coinRewards, itemRewards);
  if (!box.rewards.empty() && BoxsysDialog::Instance) {
    Marrek::Sound::SoundManager::Instance().PlaySound("ClickBoxAudio", clickBoxAudio);
    BoxsysDialog::Instance->boxesOpenView->Show(box, coinRewards, itemRewards);
  }
  // Comes last because it destroys the object this view belongs to. The rewards are paid by now,
  // whether or not a dialog was there to show them.
  boxesController->OnBoxRemoved(Object());
}

// Its kinds

void BoxViewTime::SetCountdown(const std::string& text) {
  countdown.SetActive(true);
  countdownText->text = text;
}

void BoxViewTime::SetOpen() {
  countdown.SetActive(false);
  button.SetActive(true);
}

void BoxViewCoins::SetValue(int value) { button->SetText(fmt::format("{}", value)); }

// A free place

void BoxViewEmpty::OnWake() { Tween::Scale(Object(), 1, EMPTY_SHOW_TIME).From(0); }

Routine BoxViewEmpty::WaitForDelivery() {
  while (true) {
    bool waiting = true;
    // The handler only lowers a local flag, which the loop below notices at its next poll, about
    // 0.1 seconds later at most. A slot that is not replaced goes round again with a fresh flag
    // and connection.
    VNBoxManager::OnBoxDelivery.Connect(this, [&waiting] { waiting = false; });
    while (waiting) {
      if (VNBoxManager::Instance)
        countdown->text = VNBoxTimeHelper::GetFormattedDeliveryInterval(VNBoxManager::Instance->GetDeliveryInterval());
      co_await Seconds(EMPTY_POLL);
    }
    VNBoxManager::OnBoxDelivery.Disconnect(this);
    if (BoxesController::Instance) BoxesController::Instance->LoadNewBoxes();
  }
}

void BoxViewEmpty::Hide(Action onComplete) {
  StopRoutines();
  Tween::MoveY(content, HIDDEN_Y, EMPTY_HIDE_TIME).Ease(Ease::InSine).OnComplete(std::move(onComplete));
}

// The clock on a timed box

void ClockAnimation::OnStart() {
  // A full turn takes 60 seconds for `minutesParent`, which is 6 degrees a second, and one second
  // for `secondsParent`.
  constexpr float HOUR_TURN = 60, MINUTE_TURN = 1;
  // Clockwise, as seen.
  animations = {Tween::RotateBy(minutesParent, -360, HOUR_TURN).Loop(),
                Tween::RotateBy(secondsParent, -360, MINUTE_TURN).Loop()};
}

void ClockAnimation::Stop() {
  for (const TweenHandle& animation : animations) animation.Cancel();
}

}  // namespace Vantor::Kelvaro::Boxsys
