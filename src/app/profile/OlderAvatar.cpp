/*
 * Reads avatar items from JSON and keeps one worn item for each group. A table pairs the members
 * of the set with group names, and the methods walk it instead of naming each member.
 * `UpdateItemSet` picks the slot by the table's group, while the lookups compare a field of the
 * item that is worn.
 */
#include "app/profile/OlderAvatar.h"

#include "app/economy/ItemUnlocker.h"
#include "framework/ui/layout/LocalImageProvider.h"

namespace Vantor::Kelvaro::Application::Avatar {
namespace {

namespace Images = UI::LocalImageProvider;
using Groups = AvatarItem::Groups;

constexpr size_t MAX_THUMBS = 4;

// `member` names a field without a set; `set.*member` then reaches it in a particular one.
struct Slot {
  std::optional<AvatarItem> AvatarItemSet::*member;
  const char* group;
};

// A new member of `AvatarItemSet` needs a row here, or these methods would neither fill nor find
// it.
constexpr Slot SLOTS[] = {
    {&AvatarItemSet::skinImageItem, Groups::SKIN},         {&AvatarItemSet::hairImageItem, Groups::HAIR},
    {&AvatarItemSet::eyebrowsImageItem, Groups::EYEBROWS}, {&AvatarItemSet::eyesImageItem, Groups::EYES},
    {&AvatarItemSet::noseImageItem, Groups::NOSE},         {&AvatarItemSet::mouthImageItem, Groups::MOUTH},
    {&AvatarItemSet::hatImageItem, Groups::HAT},           {&AvatarItemSet::eyeWearImageItem, Groups::EYE_WEAR},
    {&AvatarItemSet::earRingsImageItem, Groups::EARS},     {&AvatarItemSet::topImageItem, Groups::TOP},
    {&AvatarItemSet::symbolImageItem, Groups::SYMBOL},     {&AvatarItemSet::dressImageItem, Groups::DRESS},
    {&AvatarItemSet::coatImageItem, Groups::COAT},         {&AvatarItemSet::neckImageItem, Groups::NECK},
    {&AvatarItemSet::glovesImageItem, Groups::HANDS},      {&AvatarItemSet::bottomImageItem, Groups::BOTTOM},
    {&AvatarItemSet::shoesImageItem, Groups::SHOES},
};

/// The first slot whose item has `value` in `field`, or null.
const Slot* FindWorn(const AvatarItemSet& set, std::string AvatarItem::*field, const std::string& value) {
  for (const Slot& slot : SLOTS) {
    // The item must be known to be present before its field is read.
    if (const auto& item = set.*slot.member; item && (*item).*field == value) return &slot;
  }
  return nullptr;
}

}  // namespace

std::vector<AvatarItem> AvatarItem::GetItemListFromJson(std::string_view text) {
  // If reading yields no value, the result is an empty list.
  auto items = Json::Read<std::vector<AvatarItem>>(text).value_or(std::vector<AvatarItem>());
  for (AvatarItem& item : items) {
    // Names past the fourth are ignored: six names give four textures.
    for (size_t i = 0; i < std::min(item.thumb.size(), MAX_THUMBS); ++i) {
      item.thumbTextures.push_back(Images::GetSprite(Images::ImageDirectories::AVATAR_GAME_ITEM_THUMB, item.thumb[i]));
    }
    item.isUnlocked = ItemUnlocker::ShouldUnlock(item);
  }
  return items;
}

void AvatarItemSet::UpdateItemSet(const AvatarItem& item) {
  for (const Slot& slot : SLOTS) {
    if (item.group == slot.group) this->*slot.member = item;
  }
}

void AvatarItemSet::RemoveItemByGroup(const std::string& group) {
  if (const Slot* slot = FindWorn(*this, &AvatarItem::group, group)) (this->*slot->member).reset();
}

bool AvatarItemSet::HasId(const std::string& id) const {
  return FindWorn(*this, &AvatarItem::contentID, id) != nullptr;
}

const AvatarItem* AvatarItemSet::GetItemWithGroup(const std::string& group) const {
  const Slot* slot = FindWorn(*this, &AvatarItem::group, group);
  // Points into the set, so it lasts only until the slot is emptied or the set is gone.
  return slot ? &*(this->*slot->member) : nullptr;
}

}  // namespace Vantor::Kelvaro::Application::Avatar
