// The records of the avatar's catalogue; content/avatar/README.md describes the file. Pictures are asset keys. Outside
// the avatar scene, which has its `AvatarPackageProvider`, load it like any other downloadable record:
//
//   AddressableLoader::LoadAssetReference<AvatarAvailablePackagesAsset>(CATALOGUE_KEY, onLoaded, onFailure);
#pragma once

#include <span>

#include "app/catalogue/UnlockMethods.h"
#include "app/profile/AvatarSaveData.h"
#include "engine/core/Json.h"

namespace Vantor::Kelvaro {

std::span<const std::string_view> NamesOf(PackageUnlockMethod);

}  // namespace Vantor::Kelvaro

namespace Vantor::Kelvaro::Avatar {

inline constexpr char CATALOGUE_KEY[] = "Avatar/Catalogue";

enum class ItemCategory { accessory, body };
/// How a slot of the carousel is obtained.
enum class AvatarItemSetUnlockMethod { free, inapp, rewardedAd, coins };

/// The names of an enumeration's values, in order.
std::span<const std::string_view> NamesOf(ItemCategory);
std::span<const std::string_view> NamesOf(ItemGroup);

/// Something to wear, or a part of the body.
struct AvatarItem {
  /// Where its `AvatarColorPaletteAsset` lies.
  std::string PaletteKey() const { return "Avatar/Palettes/" + colorPalette; }

  std::string id;
  ItemCategory category{};
  ItemGroup group{};
  std::string colorPalette;
  std::string thumb;
  std::vector<std::string> layers;
  KELVARO_RECORD(id, Json::ByName("category", category), Json::ByName("group", group), colorPalette, thumb, layers)

  /// Whether its package is free; filled in by `AvatarPackageProvider::GetItemAsync`.
  bool isFree = false;
};

/// The colours that an item can take. The first is its fallback.
struct AvatarColorPaletteAsset {
  std::vector<Color> palette;
  KELVARO_RECORD(palette)
};

/// One swatch.
struct AvatarItemColorData {
  static std::vector<AvatarItemColorData> GetColorDataListFromColors(const std::vector<Color>& colors);

  /// RRGGBB.
  std::string id;
  Color color;
};

/// Items that belong together. The shop's `AvatarInappsAsset` lists packages by id.
struct AvatarPackage {
  std::string id, title, unlockKey;
  int coinPrice = 0;
  int orderInSelection = 0;
  PackageUnlockMethod unlockMethod{};
  /// The cover.
  std::string singleImage;
  std::vector<AvatarItem> itemAssets;
  KELVARO_RECORD(id, title, unlockKey, coinPrice, orderInSelection, Json::ByName("unlockMethod", unlockMethod),
                 singleImage, itemAssets)
};

struct AvatarAvailablePackagesAsset {
  std::vector<AvatarPackage> packagesList;
  KELVARO_RECORD(packagesList)
};

/// The slots of the carousel: one entry of each list for a slot.
struct AvatarConfig {
  std::vector<AvatarItemSetUnlockMethod> unlockMethods;
  std::vector<int> unlockPrices;
  KELVARO_RECORD(unlockMethods, unlockPrices)
};

}  // namespace Vantor::Kelvaro::Avatar

namespace Vantor::Kelvaro::Shop::AvatarUnlockKeys {
/// Followed by the slot's index.
inline constexpr char AVATAR_ITEM_SET[] = "avatar_item_set_";
}  // namespace Vantor::Kelvaro::Shop::AvatarUnlockKeys
