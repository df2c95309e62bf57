/*
 * Maps each item group to its member of the outfit through one table, which also holds the
 * starting item and colour. Reading, updating and creating an avatar all go through that table, so
 * a new slot needs a group, a member and a row in the same position.
 */
#include "app/profile/AvatarSaveData.h"

namespace Vantor::Kelvaro::Avatar {
namespace {

// A row of the table. The member pointer lets one piece of code reach the same slot in whichever
// outfit it is applied to.
struct Slot {
  SavableItem SavableItemSet::*member;
  const char* firstItem;
  const char* firstColor = "FFFFFFFF";
};

/// In the order of `ItemGroup`, with what a new avatar wears.
constexpr Slot SLOTS[ITEM_GROUP_COUNT] = {
    {&SavableItemSet::skinItem, "body_skin_13", "D3D3D3FF"},
    {&SavableItemSet::hairStyleItem, "body_hairstyle_00", "282828FF"},
    {&SavableItemSet::eyebrowsItem, "body_eyebrows_01"},
    {&SavableItemSet::eyesItem, "body_eyes_01", "483123FF"},
    {&SavableItemSet::noseItem, "body_nose_01"},
    {&SavableItemSet::mouthItem, "body_mouth_01"},
    {&SavableItemSet::topItem, EmptyItems::emptyTop},
    {&SavableItemSet::dressItem, EmptyItems::emptyDress},
    {&SavableItemSet::symbolItem, EmptyItems::emptySymbol},
    {&SavableItemSet::coatItem, EmptyItems::emptyCoat},
    {&SavableItemSet::bottomItem, EmptyItems::emptyBottom},
    {&SavableItemSet::shoesItem, EmptyItems::emptyShoes},
    {&SavableItemSet::hatItem, EmptyItems::emptyHat},
    {&SavableItemSet::eyeWearItem, EmptyItems::emptyEyeWear},
    {&SavableItemSet::earsItem, EmptyItems::emptyEars},
    {&SavableItemSet::neckItem, EmptyItems::emptyNeck},
    {&SavableItemSet::handsItem, EmptyItems::emptyHands},
};

const Slot* SlotOf(ItemGroup group) {
  const int number = static_cast<int>(group);
  // Group none is 0 and has no row, so numbers are shifted by one: skin, 1, is row 0 and hands,
  // 17, is row 16. Other numbers give null.
  return number >= 1 && number <= ITEM_GROUP_COUNT ? &SLOTS[number - 1] : nullptr;
}

}  // namespace

void SavableItemSet::UpdateItem(ItemGroup group, SavableItem item) {
  if (const Slot* slot = SlotOf(group)) this->*slot->member = std::move(item);
}

const SavableItem* SavableItemSet::GetItemByGroup(ItemGroup group) const {
  const Slot* slot = SlotOf(group);
  return slot ? &(this->*slot->member) : nullptr;
}

AvatarItemSet AvatarItemSet::GenerateNewAvatar(std::string fileName) {
  AvatarItemSet avatar;
  avatar.avatarImageFile = std::move(fileName);
  for (const Slot& slot : SLOTS) avatar.savableItemSet.*slot.member = {slot.firstItem, slot.firstColor};
  return avatar;
}

void AvatarItemSet::UpdateItem(ItemGroup group, std::string itemId) {
  // The colour is taken by value, so it is copied before the slot that holds it is overwritten.
  if (const SavableItem* worn = GetActiveItemOnGroup(group)) UpdateItem(group, std::move(itemId), worn->colorId);
}

void AvatarItemSet::UpdateItem(ItemGroup group, std::string itemId, std::string colorId) {
  savableItemSet.UpdateItem(group, {std::move(itemId), std::move(colorId)});
}

}  // namespace Vantor::Kelvaro::Avatar
