// The single avatar of older versions. The profile carries it along, and the games hub shows it if there is one.
#pragma once

#include "app/profile/Repair.h"
#include "engine/render/Sprite.h"

namespace Vantor::Kelvaro::Application::Avatar {

struct AvatarItem {
  struct Groups {
    static constexpr char SKIN[] = "skin", HAIR[] = "hairstyle", MOUTH[] = "mouth", EYES[] = "eyes";
    static constexpr char EYEBROWS[] = "eyebrows", NOSE[] = "nose", TOP[] = "top", DRESS[] = "dress";
    static constexpr char SYMBOL[] = "symbol", COAT[] = "coat", BOTTOM[] = "bottom", SHOES[] = "shoes", HAT[] = "hat";
    static constexpr char EYE_WEAR[] = "eyeWear", EARS[] = "ears", NECK[] = "neck", HANDS[] = "hands";
  };

  /// The items of a JSON array, each with its thumbnails loaded and its lock decided.
  static std::vector<AvatarItem> GetItemListFromJson(std::string_view text);

  std::string category, group, contentID;
  std::vector<std::string> thumb, layers, unlockKeys, packages;
  std::string colorPalleteID, price, unlockMethod;
  Color itemColor;
  KELVARO_RECORD(category, group, contentID, thumb, layers, unlockKeys, packages, colorPalleteID, price, unlockMethod,
                 itemColor)

  bool isUnlocked = false;
  /// Empty where `thumb` names none.
  std::vector<Sprite> thumbTextures;
};

struct AvatarItemSet {
  /// Puts the item into the member of its group; one of an unknown group changes nothing.
  void UpdateItemSet(const AvatarItem& item);
  void RemoveItemByGroup(const std::string& group);
  bool HasId(const std::string& id) const;
  bool HasGroup(const std::string& group) const { return GetItemWithGroup(group) != nullptr; }
  const AvatarItem* GetItemWithGroup(const std::string& group) const;

  std::optional<AvatarItem> skinImageItem, hairImageItem, eyebrowsImageItem, eyesImageItem, noseImageItem,
      mouthImageItem, hatImageItem, eyeWearImageItem, earRingsImageItem, topImageItem, symbolImageItem, dressImageItem,
      coatImageItem, neckImageItem, glovesImageItem, bottomImageItem, shoesImageItem;
  KELVARO_RECORD(skinImageItem, hairImageItem, eyebrowsImageItem, eyesImageItem, noseImageItem, mouthImageItem,
                 hatImageItem, eyeWearImageItem, earRingsImageItem, topImageItem, symbolImageItem, dressImageItem,
                 coatImageItem, neckImageItem, glovesImageItem, bottomImageItem, shoesImageItem)
};

}  // namespace Vantor::Kelvaro::Application::Avatar
