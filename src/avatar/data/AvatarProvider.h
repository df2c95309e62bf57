#pragma once

#include "avatar/data/Catalogue.h"
#include "engine/core/Component.h"

namespace Vantor::Kelvaro::Avatar {

/// The child's avatars. It makes them whenever the current profile has none, and saves after every change. What it
/// hands out lies in the profile, so keep no reference beyond the operation at hand.
class AvatarProvider : public Component {
 public:
  static constexpr char TEMPLATE[] = "Avatar/Providers/AvatarProvider";
  static constexpr char AVATAR_BASE_FILE_NAME[] = "avatar_image_file_";
  static constexpr char AVATAR_BASE_FILE_SUFIX[] = ".png";

  /// Made on first use, and kept across scenes.
  static AvatarProvider& Instance();
  static std::string GetFileNameByIndex(int index);
  /// The name of an avatar's snapshot in the storage folder, which exists once the avatar has been edited.
  static std::string SnapshotFile(const AvatarItemSet& avatar) {
    return avatar.avatarImageFile + AVATAR_BASE_FILE_SUFIX;
  }

  const AvatarItemSet& GetItemSetByIndex(int index) { return Slot(index); }
  const AvatarItemSet& GetActiveAvatar() { return Slot(ActiveIndex()); }
  /// The slot that the rest of the app shows; the first one if the stored index names none.
  int ActiveIndex();
  int GetAvatarPrice(int index) const { return avatarConfig.unlockPrices.at(index); }

  void SetActiveIndex(int index);
  void UpdateAvatarName(int avatarIndex, const std::string& newName);
  void UpdateAvatarGem(int avatarIndex, int gemIndex);
  /// Keeps the group's colour.
  void UpdateItemSet(int setIndex, ItemGroup group, const std::string& itemId);
  void UpdateItemSet(int setIndex, ItemGroup group, const std::string& itemId, const std::string& colorId);
  void UpdateItemSet(int setIndex, const AvatarItem& item, Color color);

  AvatarConfig avatarConfig;

 private:
  /// That of the current profile, with an avatar for every slot.
  AvatarSaveData& SaveData();
  void GenerateAvatarSaveData();
  AvatarItemSet& Slot(int index) { return SaveData().avatarItemSetList.at(index); }
};

}  // namespace Vantor::Kelvaro::Avatar
