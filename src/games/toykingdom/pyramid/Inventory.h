// The row of slots at the bottom of the screen, and the picture of a tool being used where the child tapped.
#pragma once

#include <mutex>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "framework/ui/animation/FadeAnimations.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {

/// One slot of the inventory.
class PiramidInterfaceItem : public Component {
 public:
  /// The items of `PiramidGameState::Item`, one up, after `none`.
  enum class PiramidItems : int32_t { none, flyingCreature, hippoCreature, gnuCreature, shovel, javelin, sickle };

  void PickItem(PiramidItems item);
  /// Spends the item through the controller of the play, and empties the slot.
  void UseItem();
  void OnItemClick();

  bool isSelected() const { return isSelected_; }
  /// Recolours the selector.
  void setIsSelected(bool selected);
  PiramidItems currentItem() const { return currentItem_; }
  /// An item puts its picture in the slot; `none` leaves the picture as it was.
  void setCurrentItem(PiramidItems item);

  Ref<Image> itemImage, selector;
  Color selectedColor = WHITE;
  Color unselectedColor;
  Ref<Marrek::CustomAnimations::FadeInGraphicAnimation> fadeInAnim;
  Ref<Marrek::CustomAnimations::FadeOutGraphicAnimation> fadeOutAnim;
  Sprite flyingCreatureSprite, hippoCreatureSprite, gnuCreatureSprite, shovelSprite, javelinSprite, sickleSprite;
  bool hasItem = false;

 protected:
  void OnStart() override;

 private:
  bool isSelected_ = false;
  PiramidItems currentItem_ = PiramidItems::none;
};

class PiramidInventoryController : public Component {
 public:
  enum class ObstacleRemoveResult : int32_t { success, failureWrongItem, failureNoItem, falureHasItemNotSelected };
  using PiramidItems = PiramidInterfaceItem::PiramidItems;

  static inline Ref<PiramidInventoryController> Instance;

  /// Into the first free slot; dropped when every slot holds an item.
  void PickItem(PiramidItems item);
  void InformItemSelected(Ref<PiramidInterfaceItem> slot);
  void InformItemUnselected();
  void InformItemUsed();
  bool HasSelectedItem() const;
  /// Spends `itemType` when it is the selected item; otherwise says what stood in the way.
  ObstacleRemoveResult TryToRemoveObstacle(PiramidItems itemType);

  std::vector<Ref<PiramidInterfaceItem>> interfaceItems;
  Ref<PiramidInterfaceItem> currentSelectedItem;

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnDestroy() override { Instance = nullptr; }
};

/// Shows the tool that is being used, where the last finger came down.
class ItemUseIndicator : public Component {
 public:
  using PiramidItems = PiramidInterfaceItem::PiramidItems;

  static Ref<ItemUseIndicator> Instance();

  void SetActiveItem(PiramidItems item);
  /// Only for the three tools: the stones go into their holder without a show.
  void DisplayItemUseEffect();
  void OnItemUsedAnimationFinished();

  Ref<Image> indicator;
  Sprite flyingCreatureSprite, hippoCreatureSprite, gnuCreatureSprite, shovelSprite, javelinSprite, sickleSprite;
  Ref<Animator> animator;
  PiramidItems activeItem = PiramidItems::none;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static inline std::mutex instanceLock_;
  static inline Ref<ItemUseIndicator> instance_;
};

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
