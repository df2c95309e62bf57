/*
 * Runs the ring of avatar slots: which one is in front, which one is the child's, and whether the
 * front one is being edited. Items, animations and the manager register themselves separately, so
 * most steps check for what they need and do nothing without it. Each turn moves the ring and then
 * passes the new front slot to `OnAvatarInFrontUpdate`, which may make it the child's avatar.
 * Editing blocks turning until the item picker has closed. Names and gems are written to
 * `AvatarProvider` first, and the slots are then refreshed from it.
 */
#include "avatar/carousel/AvatarCarousselController.h"

#include "app/catalogue/Gems.h"
#include "app/profile/ApplicationData.h"
#include "avatar/carousel/AvatarCarousselManager.h"
#include "avatar/carousel/AvatarSceneManager.h"
#include "avatar/data/AvatarProvider.h"
#include "avatar/data/ThemeColor.h"
#include "avatar/gems/GemSelectionScene.h"
#include "avatar/picker/ItemPickerController.h"
#include "framework/storage/FileHelper.h"

namespace Vantor::Kelvaro::Avatar {
namespace {

// Holds the one controller; it is empty before the first `Instance` and after `SelfDestruct`.
std::unique_ptr<AvatarCarousselController>& Held() {
  static std::unique_ptr<AvatarCarousselController> controller;
  return controller;
}

}  // namespace

AvatarCarousselController& AvatarCarousselController::Instance() {
  if (!Held()) {
    Held() = std::make_unique<AvatarCarousselController>();
    // Once it is held, so that what the dressing calls back finds it.
    ItemPickerController::Instance().Init(Held()->avatarInFrontIndex_);
  }
  return *Held();
}

// Does not create the controller, unlike `Instance`, so late callbacks can ask without bringing it
// back.
bool AvatarCarousselController::Exists() { return Held() != nullptr; }

// Registered items, animations and manager go with it; the next `Instance` starts afresh from the
// provider's active index.
void AvatarCarousselController::SelfDestruct() { Held().reset(); }

AvatarCarousselController::AvatarCarousselController()
    : avatarInFrontIndex_(AvatarProvider::Instance().ActiveIndex()) {}

// A registered animation goes before the shared instance. The result may still be empty, so
// callers check it.
Ref<PositionSwap> AvatarCarousselController::Swapper() const {
  return avatarPositionSwapAnimation_ ? avatarPositionSwapAnimation_ : PositionSwap::Instance;
}

Ref<SelectionEditSwapAnimation> AvatarCarousselController::EditAnimation() const {
  return avatarSelectionEditSwapAnimation_ ? avatarSelectionEditSwapAnimation_ : SelectionEditSwapAnimation::Instance;
}

void AvatarCarousselController::RegisterPositionSwapAnimation(Ref<PositionSwap> animation) {
  avatarPositionSwapAnimation_ = animation;
}

void AvatarCarousselController::RegisterSelectionEditSwapAnimation(Ref<SelectionEditSwapAnimation> animation) {
  avatarSelectionEditSwapAnimation_ = animation;
}

Ref<CarouselAvatarItem> AvatarCarousselController::ItemAt(int index) const {
  for (const Ref<CarouselAvatarItem>& item : carouselAvatarItems_) {
    // Matches the item's own index, not its position in the list, so the items may come in any
    // order.
    if (item && item->index == index) return item;
  }
  return {};
}

void AvatarCarousselController::UpdateCarouselAvatarItems(std::vector<Ref<CarouselAvatarItem>> items,
                                                          bool immediately) {
  // The list is taken by value, so callers may pass `carouselAvatarItems_` itself for a refresh.
  carouselAvatarItems_ = std::move(items);
  // A provisional choice, which may have no picture yet; the loop below replaces it when it finds
  // a slot that is active.
  if (!activeAvatar_) activeAvatar_ = ItemAt(avatarInFrontIndex_);
  AnimateCarrouselToPosition(avatarInFrontIndex_, immediately);

  AvatarProvider& provider = AvatarProvider::Instance();
  const GemInstatiator& gems = GemInstatiator::Instance();
  for (const Ref<CarouselAvatarItem>& item : carouselAvatarItems_) {
    if (!item) continue;
    const int i = item->index;
    const AvatarItemSet& set = provider.GetItemSetByIndex(i);
    const GemEntity& gem = gems.GetOrDefault(set.gemIndex);
    // Every slot is open. A slot is the child's avatar only once it has a picture.
    CarouselAvatarState state = CarouselAvatarState::available;
    std::string file;
    const std::string snapshot = AvatarProvider::SnapshotFile(set);
    if (Marrek::Files::FileHelper::FileExists(snapshot)) {
      file = snapshot;
      // The active index alone is not enough: if it is 2 and slot 2 has no snapshot, the slot
      // stays `available`.
      state = i == provider.ActiveIndex() ? CarouselAvatarState::active : CarouselAvatarState::used;
    }
    if (state == CarouselAvatarState::active) activeAvatar_ = item;
    item->SetAvatarData({state, file, gem.sprite(), ThemeColor(gem.backgroundColor), ThemeColor(gem.fontOnColor),
                         set.avatarName, gem.ability, gem.descriptionShort, set.gemIndex});
  }
}

// Also catches up on the display, since `OnAvatarInFrontUpdate` does nothing while no manager is
// registered. It needs the items to have their data by now; without it the glow is white and no
// avatar is displayed.
void AvatarCarousselController::RegisterAvatarCarousselManager(Ref<AvatarCarousselManager> manager) {
  carousselManager_ = manager;
  const Ref<CarouselAvatarItem> front = ItemAt(avatarInFrontIndex_);
  const Color glow = front && front->avatarData() ? front->avatarData()->glowColor : WHITE;
  manager->InitInterface(avatarInFrontIndex_, glow);
  OnAvatarInFrontUpdate(avatarInFrontIndex_);
}

void AvatarCarousselController::AnimateCarrouselToPosition(int f, bool immediately) {
  const Ref<PositionSwap> swapper = Swapper();
  if (!swapper) return;
  // Slots are passed in ring order from the front: with five places, f = 3 gives 3, 4, 0, 1, 2.
  swapper->Swap(f, (f + 1) % PLACES, (f + 2) % PLACES, (f + 3) % PLACES, (f + 4) % PLACES, immediately);
}

void AvatarCarousselController::IncreaseAvatarInFront() {
  const int count = std::ssize(carouselAvatarItems_);
  // While editing, the picker works on the slot in front, so the front must not change.
  if (count == 0 || editing_) return;
  // Wraps at the end: with five items, 4 is followed by 0.
  avatarInFrontIndex_ = avatarInFrontIndex_ + 1 == count ? 0 : avatarInFrontIndex_ + 1;
  AnimateCarrouselToPosition(avatarInFrontIndex_, false);
  OnAvatarInFrontUpdate(avatarInFrontIndex_);
}

void AvatarCarousselController::DecreaseAvatarInFront() {
  const int count = std::ssize(carouselAvatarItems_);
  if (count == 0 || editing_) return;
  // Wraps the other way: with five items, 0 is followed by 4.
  avatarInFrontIndex_ = avatarInFrontIndex_ == 0 ? count - 1 : avatarInFrontIndex_ - 1;
  AnimateCarrouselToPosition(avatarInFrontIndex_, false);
  OnAvatarInFrontUpdate(avatarInFrontIndex_);
}

// Turning the ring is also how the child's avatar is chosen: a slot with a picture becomes active
// on reaching the front. An `available` slot is just displayed, and the active index stays with
// the earlier avatar.
void AvatarCarousselController::OnAvatarInFrontUpdate(int f) {
  const Ref<CarouselAvatarItem> front = ItemAt(f);
  if (!front || !front->avatarData() || !carousselManager_) return;
  const CarouselAvatarData& record = *front->avatarData();
  switch (record.state) {
    case CarouselAvatarState::available:
      carousselManager_->DisplayAvailableAvatar(f);
      break;
    case CarouselAvatarState::used:
      // The old avatar steps down before `activeAvatar_` is overwritten, or two slots would show
      // as active.
      if (activeAvatar_ != front) StepDown(activeAvatar_);
      carousselManager_->DisplayActiveAvatar(f, record);
      front->SetState(CarouselAvatarState::active);
      AvatarProvider::Instance().SetActiveIndex(f);
      activeAvatar_ = front;
      front->UpdateLayout();
      break;
    case CarouselAvatarState::active:
      carousselManager_->DisplayActiveAvatar(f, record);
      AvatarProvider::Instance().SetActiveIndex(f);
      break;
    case CarouselAvatarState::locked:
      break;
  }
}

void AvatarCarousselController::StepDown(const Ref<CarouselAvatarItem>& item) {
  if (!item || !item->avatarData()) return;
  // The slot held as the child's at the start may never have had a picture: it stays one to be made.
  const bool pictured = Marrek::Files::FileHelper::FileExists(item->avatarData()->avatarSpriteFile);
  item->SetState(pictured ? CarouselAvatarState::used : CarouselAvatarState::available);
  item->UpdateLayout();
}

// An `available` slot counts as unlocked, though it has no picture; a missing item does not.
bool AvatarCarousselController::IsAvatarInFrontUnlocked() const {
  const Ref<CarouselAvatarItem> front = ItemAt(avatarInFrontIndex_);
  return front && front->State() != CarouselAvatarState::locked;
}

// The front slot comes first. A missing item leaves an empty node in its place, so the others keep
// their positions and callers can index the ring directly.
std::vector<Node> AvatarCarousselController::RingObjects() const {
  std::vector<Node> ring;
  for (int k = 0; k < PLACES; ++k) {
    const Ref<CarouselAvatarItem> item = ItemAt((avatarInFrontIndex_ + k) % PLACES);
    ring.push_back(item ? item->Object() : Node{});
  }
  return ring;
}

void AvatarCarousselController::SwitchToItemPickerMode() {
  const Ref<SelectionEditSwapAnimation> animation = EditAnimation();
  const Ref<CarouselAvatarItem> front = ItemAt(avatarInFrontIndex_);
  // Checked before anything changes, so that a missing animation or item cannot leave the
  // controller in edit mode with nothing to show.
  if (editing_ || !animation || !front) return;
  editing_ = true;
  ItemPickerController::Instance().InitAvatarPicking(avatarInFrontIndex_);
  const std::vector<Node> ring = RingObjects();
  animation->AnimateToEditMode(ring[0], ring[1], ring[2], ring[3], ring[4],
                               {front, [front] { front->DisplayEditMode(); }}, front);
}

// The mode does not change yet: `editing_` stays true until the picker calls back. The controller
// may be gone by then, hence the `Exists` check, without which `Instance` would build a new one.
void AvatarCarousselController::SwitchToCarousselMode(Action onAnimationEnd) {
  if (!editing_) return;
  ItemPickerController::Instance().OnCloseItemPicker({Owner::Forever(), [onAnimationEnd] {
                                                        if (Exists())
                                                          Instance().PerformSwitchToCarousselModeAnimation(
                                                              onAnimationEnd);
                                                      }});
}

void AvatarCarousselController::PerformSwitchToCarousselModeAnimation(Action onAnimationEnd) {
  editing_ = false;
  // Comes before the animation, so that the slot and the manager already show what editing has
  // changed, such as a first picture.
  OnAvatarInFrontUpdate(avatarInFrontIndex_);
  const std::vector<Node> ring = RingObjects();
  if (const Ref<SelectionEditSwapAnimation> animation = EditAnimation()) {
    animation->AnimateToSelectMode(ring[0], ring[1], ring[2], ring[3], ring[4], ItemAt(avatarInFrontIndex_));
  }
  // The end is timed from here, not reported by the animation. Without a scene manager the
  // callback does not run.
  if (AvatarSceneManager::Instance && onAnimationEnd) {
    AvatarSceneManager::Instance->After(Seconds(RETURN_END_DELAY), [onAnimationEnd] { onAnimationEnd(); });
  }
}

void AvatarCarousselController::UpdateAvatarName(const std::string& newName) {
  if (!shouldUpdateName) return;
  AvatarProvider::Instance().UpdateAvatarName(avatarInFrontIndex_, newName);
  // The slots hold copies of the names, so they must be filled again from the provider.
  UpdateCarouselAvatarItems(carouselAvatarItems_, false);
}

void AvatarCarousselController::SwitchGem() {
  const int start = AvatarProvider::Instance().GetItemSetByIndex(avatarInFrontIndex_).gemIndex;
  // The choice arrives later, possibly after `SelfDestruct`, so the callback looks the controller
  // up instead of capturing it.
  GemSelectionScene::Show({Owner::Forever(),
                           [](int gem) {
                             if (Exists()) Instance().UpdateAvatarGem(gem);
                           }},
                          start);
}

void AvatarCarousselController::UpdateAvatarGem(int gemIndex) {
  // Set before the early return, so that leaving without a choice also allows the next switch.
  CarouselAvatarItem::canSwitchGem = true;
  if (gemIndex == GemSelectionScene::NO_GEM) {
    if (const Ref<CarouselAvatarItem> front = ItemAt(avatarInFrontIndex_)) front->ShowGemClick();
    return;
  }
  AvatarProvider::Instance().UpdateAvatarGem(avatarInFrontIndex_, gemIndex);
  // Passes `true` because the front slot has not changed and the ring has nowhere to move.
  UpdateCarouselAvatarItems(carouselAvatarItems_, true);
  const GemEntity& gem = GemInstatiator::Instance().GetOrDefault(gemIndex);
  if (!carousselManager_) return;
  carousselManager_->UpadateGemText(gem.descriptionShort, gem.ability);
  carousselManager_->UpdateActiveAvatar(ThemeColor(gem.backgroundColor), ThemeColor(gem.fontOnColor));
  CurrentProfile().currentGem = gemIndex;
  ApplicationData::Save();
}

void AvatarCarousselController::UpdateActiveAvatarCarrouselImage() {
  const Ref<CarouselAvatarItem> front = ItemAt(avatarInFrontIndex_);
  if (!front) return;
  const AvatarItemSet& set = AvatarProvider::Instance().GetItemSetByIndex(avatarInFrontIndex_);
  const std::string file = AvatarProvider::SnapshotFile(set);
  // Without a picture the slot would become the child's avatar with nothing to show for it.
  if (!Marrek::Files::FileHelper::FileExists(file)) return;
  // Starts from a copy of the slot's data, so the name and gem stay; a slot without data starts
  // from defaults.
  CarouselAvatarData data = front->avatarData().value_or(CarouselAvatarData{});
  data.avatarSpriteFile = file;
  data.state = CarouselAvatarState::active;
  // `StepDown` needs the old avatar, so it runs before the assignment. The provider's active index
  // is left to `OnAvatarInFrontUpdate`, which runs on the way back from editing.
  if (activeAvatar_ != front) StepDown(activeAvatar_);
  activeAvatar_ = front;
  front->SetAvatarData(std::move(data));
}

void AvatarCarousselController::OnNewAvartar(Color glowColor) {
  if (carousselManager_) carousselManager_->DisplayNewAvatarGemGlow(glowColor);
}

}  // namespace Vantor::Kelvaro::Avatar
