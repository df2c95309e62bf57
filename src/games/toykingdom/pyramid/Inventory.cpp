/*
 * Keeps the collected items in slots, lets one of them be selected, and spends it when an obstacle
 * asks for it. A click on a slot goes to the controller, which updates the selection of all slots
 * and tells the indicator which picture to hold. TryToRemoveObstacle empties the matching selected
 * slot through UseItem, while InformItemUsed plays the effect from the item the indicator still
 * remembers. The controller and the indicator are reached through their static instances, so both
 * must be awake before a slot is clicked.
 */
#include "games/toykingdom/pyramid/Inventory.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "games/toykingdom/pyramid/PiramidGame.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {
namespace {

constexpr float ITEM_FADE_TIME = 0.3f;
using PiramidItems = PiramidInterfaceItem::PiramidItems;

// A template because the slot and the indicator carry sprite fields of the same names without a
// common base. `none` gives an empty sprite.
template <class Holder>
Sprite SpriteOf(const Holder& holder, PiramidItems item) {
  switch (item) {
    case PiramidItems::flyingCreature:
      return holder.flyingCreatureSprite;
    case PiramidItems::hippoCreature:
      return holder.hippoCreatureSprite;
    case PiramidItems::gnuCreature:
      return holder.gnuCreatureSprite;
    case PiramidItems::shovel:
      return holder.shovelSprite;
    case PiramidItems::javelin:
      return holder.javelinSprite;
    case PiramidItems::sickle:
      return holder.sickleSprite;
    case PiramidItems::none:
      break;
  }
  return {};
}

}  // namespace

void PiramidInterfaceItem::OnStart() {
  currentItem_ = PiramidItems::none;
  // The colour set in the scene is the unselected one. It has to be read before the first
  // setIsSelected, which overwrites the selector's colour.
  unselectedColor = selector->color;
}

void PiramidInterfaceItem::setIsSelected(bool selected) {
  isSelected_ = selected;
  selector->color = selected ? selectedColor : unselectedColor;
}

void PiramidInterfaceItem::setCurrentItem(PiramidItems item) {
  currentItem_ = item;
  if (item != PiramidItems::none) itemImage->sprite = SpriteOf(*this, item);
}

void PiramidInterfaceItem::PickItem(PiramidItems item) {
  // Made transparent before the sprite changes, so the new picture does not show at full strength
  // before its fade begins.
  itemImage->color = itemImage->color.WithAlpha(0);
  setCurrentItem(item);
  fadeInAnim->Animate(ITEM_FADE_TIME);
  hasItem = true;
}

// The effect on the game runs first, while the slot still knows its item. The controller's
// currentSelectedItem is not touched here; InformItemUsed clears it.
void PiramidInterfaceItem::UseItem() {
  PiramidGame& game = *PiramidGame::Instance;
  switch (currentItem_) {
    case PiramidItems::flyingCreature:
      game.UseFlyingCreature();
      break;
    case PiramidItems::hippoCreature:
      game.UseHippoCreature();
      break;
    case PiramidItems::gnuCreature:
      game.UseGnuCreature();
      break;
    case PiramidItems::shovel:
      game.UseShovel();
      break;
    case PiramidItems::javelin:
      game.UseJavelin();
      break;
    case PiramidItems::sickle:
      game.UseSickle();
      break;
    case PiramidItems::none:
      break;
  }
  setIsSelected(false);
  hasItem = false;
  // Set directly and not by a sprite change, so the image keeps its picture while it fades out.
  currentItem_ = PiramidItems::none;
  fadeOutAnim->Animate(ITEM_FADE_TIME);
}

// A click toggles: a selected slot is deselected, another filled one takes over the selection, and
// an empty one ignores the click.
void PiramidInterfaceItem::OnItemClick() {
  if (!hasItem) return;
  if (isSelected_) return PiramidInventoryController::Instance->InformItemUnselected();
  PiramidInventoryController::Instance->InformItemSelected(this);
}

void PiramidInventoryController::OnStart() {
  currentSelectedItem = nullptr;
  ItemUseIndicator::Instance()->SetActiveItem(PiramidItems::none);
}

void PiramidInventoryController::PickItem(PiramidItems item) {
  const auto free = std::ranges::find_if(interfaceItems, [](const auto& slot) { return !slot->hasItem; });
  if (free != interfaceItems.end()) (*free)->PickItem(item);
}

void PiramidInventoryController::InformItemSelected(Ref<PiramidInterfaceItem> slot) {
  // Clearing every slot first keeps at most one selected, whichever was selected before.
  for (const auto& each : interfaceItems) each->setIsSelected(false);
  slot->setIsSelected(true);
  currentSelectedItem = slot;
  ItemUseIndicator::Instance()->SetActiveItem(slot->currentItem());
}

void PiramidInventoryController::InformItemUnselected() {
  currentSelectedItem = nullptr;
  ItemUseIndicator::Instance()->SetActiveItem(PiramidItems::none);
  for (const auto& each : interfaceItems) each->setIsSelected(false);
}

// Leaves the indicator's active item alone, since the effect needs it. Going through
// InformItemUnselected instead would set it to `none` and no effect would show.
void PiramidInventoryController::InformItemUsed() {
  currentSelectedItem = nullptr;
  ItemUseIndicator::Instance()->DisplayItemUseEffect();
}

bool PiramidInventoryController::HasSelectedItem() const {
  return std::ranges::any_of(interfaceItems, [](const auto& slot) { return slot->isSelected(); });
}

// Empty slots are skipped. If a shovel is asked for, a lone selected javelin gives
// failureWrongItem, a lone unselected shovel gives falureHasItemNotSelected, and an empty
// inventory gives failureNoItem.
PiramidInventoryController::ObstacleRemoveResult PiramidInventoryController::TryToRemoveObstacle(
    PiramidItems itemType) {
  auto result = ObstacleRemoveResult::failureNoItem;
  for (const auto& slot : interfaceItems) {
    if (!slot->hasItem) continue;
    if (slot->currentItem() == itemType) {
      if (slot->isSelected()) {
        slot->UseItem();
        result = ObstacleRemoveResult::success;
      } else {
        result = ObstacleRemoveResult::falureHasItemNotSelected;
      }
    } else if (slot->isSelected()) {
      result = ObstacleRemoveResult::failureWrongItem;
    }
  }
  return result;
}

Ref<ItemUseIndicator> ItemUseIndicator::Instance() {
  const std::scoped_lock lock(instanceLock_);
  return instance_;
}

void ItemUseIndicator::OnWake() {
  const std::scoped_lock lock(instanceLock_);
  instance_ = this;
}

void ItemUseIndicator::OnDestroy() {
  const std::scoped_lock lock(instanceLock_);
  // Cleared only while it still points here, so an indicator that woke later is not lost when this
  // one goes.
  if (instance_ == Ref<ItemUseIndicator>(this)) instance_ = nullptr;
}

void ItemUseIndicator::OnStart() {
  animator = Object().Get<Animator>();
  indicator->Object().SetActive(false);
}

// Follows new touches even while the indicator is hidden, so it is already in place when the
// effect starts. If several fingers come down in one frame, the last one listed decides.
void ItemUseIndicator::OnUpdate() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase != TouchPhase::Began) continue;
    const Node node = indicator->Object();
    // Converted into the parent's space, in which the node is positioned. Without a result the
    // node stays where it was, and its depth is kept either way.
    const std::optional<Vec2> local = ScreenToLocal(node.Parent(), touch.position);
    if (local) node.SetPosition(Vec3(*local, node.Position().z));
  }
}

void ItemUseIndicator::SetActiveItem(PiramidItems item) {
  activeItem = item;
  indicator->sprite = SpriteOf(*this, item);
}

void ItemUseIndicator::DisplayItemUseEffect() {
  // Relies on the order of the enum: `none` and the three creatures are 0 to 3, the tools 4 to 6.
  // A new item must be put on the right side of `shovel`.
  if (int(activeItem) < int(PiramidItems::shovel)) return;
  indicator->Object().SetActive(true);
  if (animator) animator->SetTrigger("Use");
}

// Hides the picture again but keeps activeItem; the next SetActiveItem supplies a new sprite.
void ItemUseIndicator::OnItemUsedAnimationFinished() {
  indicator->sprite = {};
  indicator->Object().SetActive(false);
}

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
