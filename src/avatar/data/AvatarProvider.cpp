/*
 * Reads and changes the avatar slots stored in the current profile. Instance and SaveData both run
 * GenerateAvatarSaveData first, so after a change of profile the next access already finds enough
 * avatars. Setters reach their slot through that same path, change it in place and then save the
 * profile.
 */
#include "avatar/data/AvatarProvider.h"

#include "app/economy/ItemUnlocker.h"
#include "app/profile/ApplicationData.h"
#include "engine/core/Stage.h"

namespace Vantor::Kelvaro::Avatar {

AvatarProvider& AvatarProvider::Instance() {
  static Ref<AvatarProvider> instance;
  if (!instance) {
    instance = Instantiate(TEMPLATE, Stage::Persistent().Root()).SetName("@AvatarProvider").Get<AvatarProvider>();
  }
  instance->GenerateAvatarSaveData();
  return *instance;
}

std::string AvatarProvider::GetFileNameByIndex(int index) { return AVATAR_BASE_FILE_NAME + std::to_string(index); }

void AvatarProvider::GenerateAvatarSaveData() {
  const int slots = std::ssize(avatarConfig.unlockMethods);
  const auto& stored = CurrentProfile().avatarSaveData;
  // A longer list than the configuration asks for is left alone, so no avatar is dropped when
  // slots become fewer.
  if (stored && std::ssize(stored->avatarItemSetList) >= slots) return;

  AvatarSaveData data = stored.value_or(AvatarSaveData{});
  // Starts after the avatars that exist, which stay untouched. With 2 stored and 5 slots, i runs
  // over 2, 3 and 4, and the first new one gets avatar_image_file_2.
  for (int i = std::ssize(data.avatarItemSetList); i < slots; ++i) {
    data.avatarItemSetList.push_back(AvatarItemSet::GenerateNewAvatar(GetFileNameByIndex(i)));
    if (avatarConfig.unlockMethods[i] == AvatarItemSetUnlockMethod::free) {
      ItemUnlocker::RegisterKey(Shop::AvatarUnlockKeys::AVATAR_ITEM_SET + std::to_string(i));
    }
  }
  CurrentProfile().avatarSaveData = std::move(data);
  ApplicationData::Save();
}

AvatarSaveData& AvatarProvider::SaveData() {
  GenerateAvatarSaveData();
  return *CurrentProfile().avatarSaveData;
}

int AvatarProvider::ActiveIndex() {
  const int stored = SaveData().activeindex;
  // Corrects the result only; the stored value stays. With 5 slots, a stored 5 or -1 gives 0.
  return stored >= 0 && stored < std::ssize(avatarConfig.unlockMethods) ? stored : 0;
}

void AvatarProvider::SetActiveIndex(int index) {
  SaveData().activeindex = index;
  ApplicationData::Save();
}

void AvatarProvider::UpdateAvatarName(int avatarIndex, const std::string& newName) {
  // Slot uses at(), so an index outside the list throws before a name is changed or Save is
  // reached. The other setters that go through Slot behave alike.
  Slot(avatarIndex).UpdateName(newName);
  ApplicationData::Save();
}

void AvatarProvider::UpdateAvatarGem(int avatarIndex, int gemIndex) {
  Slot(avatarIndex).UpdateGem(gemIndex);
  ApplicationData::Save();
}

void AvatarProvider::UpdateItemSet(int setIndex, ItemGroup group, const std::string& itemId) {
  Slot(setIndex).UpdateItem(group, itemId);
  ApplicationData::Save();
}

void AvatarProvider::UpdateItemSet(int setIndex, ItemGroup group, const std::string& itemId,
                                   const std::string& colorId) {
  Slot(setIndex).UpdateItem(group, itemId, colorId);
  ApplicationData::Save();
}

void AvatarProvider::UpdateItemSet(int setIndex, const AvatarItem& item, Color color) {
  UpdateItemSet(setIndex, item.group, item.id, color.ToHex());
}

}  // namespace Vantor::Kelvaro::Avatar
