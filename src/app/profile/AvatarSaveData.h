// The child's avatars, as the profile keeps them. They name catalogue items by id. Saving is the caller's duty.
#pragma once

#include "app/profile/Repair.h"

namespace Vantor::Kelvaro::Avatar {

/// The slots that an avatar dresses. The first six are the body and are never empty.
enum class ItemGroup {
  none,
  skin,
  hairStyle,
  eyebrows,
  eyes,
  nose,
  mouth,
  top,
  dress,
  symbol,
  coat,
  bottom,
  shoes,
  hat,
  eyeWear,
  ears,
  neck,
  hands
};
inline constexpr int ITEM_GROUP_COUNT = 17;

/// The item ids that stand for wearing nothing in a slot.
namespace EmptyItems {
inline constexpr char emptyTop[] = "emptyTop";
inline constexpr char emptyDress[] = "emptyDress";
inline constexpr char emptySymbol[] = "emptySymbol";
inline constexpr char emptyCoat[] = "emptyCoat";
inline constexpr char emptyBottom[] = "emptyBottom";
inline constexpr char emptyShoes[] = "emptyShoes";
inline constexpr char emptyHat[] = "emptyHat";
inline constexpr char emptyEyeWear[] = "emptyEyeWear";
inline constexpr char emptyEars[] = "emptyEars";
inline constexpr char emptyNeck[] = "emptyNeck";
inline constexpr char emptyHands[] = "emptyHands";
}  // namespace EmptyItems

/// One slot's choice.
struct SavableItem {
  bool operator==(const SavableItem&) const = default;

  std::string itemId;
  /// RRGGBB or RRGGBBAA, in upper case.
  std::string colorId;
  KELVARO_RECORD(itemId, colorId)
};

/// An outfit.
struct SavableItemSet {
  /// Changes nothing for a group that is no slot.
  void UpdateItem(ItemGroup group, SavableItem item);
  /// Null for a group that is no slot.
  const SavableItem* GetItemByGroup(ItemGroup group) const;
  bool operator==(const SavableItemSet&) const = default;

  SavableItem skinItem, hairStyleItem, eyebrowsItem, eyesItem, noseItem, mouthItem;
  SavableItem topItem, dressItem, symbolItem, coatItem, bottomItem, shoesItem;
  SavableItem hatItem, eyeWearItem, earsItem, neckItem, handsItem;
  KELVARO_RECORD(skinItem, hairStyleItem, eyebrowsItem, eyesItem, noseItem, mouthItem, topItem, dressItem, symbolItem,
                 coatItem, bottomItem, shoesItem, hatItem, eyeWearItem, earsItem, neckItem, handsItem)
};

/// One avatar.
struct AvatarItemSet {
  static constexpr int FIRST_GEM = 6;

  /// An unnamed child with the default body and no clothes.
  static AvatarItemSet GenerateNewAvatar(std::string fileName);

  /// Keeps the slot's colour.
  void UpdateItem(ItemGroup group, std::string itemId);
  void UpdateItem(ItemGroup group, std::string itemId, std::string colorId);
  void UpdateName(std::string newName) { avatarName = std::move(newName); }
  void UpdateGem(int newGemIndex) { gemIndex = newGemIndex; }
  /// Null for a group that is no slot.
  const SavableItem* GetActiveItemOnGroup(ItemGroup group) const { return savableItemSet.GetItemByGroup(group); }

  std::string avatarName;
  /// The snapshot's file name, without ".png".
  std::string avatarImageFile;
  int gemIndex = FIRST_GEM;
  SavableItemSet savableItemSet;
  KELVARO_RECORD(avatarName, avatarImageFile, gemIndex, savableItemSet)
};

struct AvatarSaveData {
  /// One for each slot of the carousel.
  std::vector<AvatarItemSet> avatarItemSetList;
  /// The slot that the rest of the app shows as the child's avatar.
  int activeindex = 0;
  KELVARO_RECORD(avatarItemSetList, activeindex)
};

}  // namespace Vantor::Kelvaro::Avatar
