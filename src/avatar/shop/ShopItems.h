// What the shop lists besides the product catalogue: its tabs, and the two lists of offers edited as content
// (content/avatar/packages/shop/Shop/), whose entries name the template of their tile and the offer it shows.
#pragma once

#include "app/catalogue/UnlockMethods.h"
#include "engine/core/Json.h"

namespace Vantor::Kelvaro::Shop {

enum class ShopMenuItem { Highlights, Avatar, Movies, OtherItems };
/// Of which the lists handle `MetaverseClothes` alone.
enum class ShopItemType { MovieCombo = 1, Movie, AvatarPack, MetaverseClothes, SlitherItem };

std::string NameOf(ShopMenuItem item);
std::string NameOf(ShopItemType type);

/// One clothing offer of the world. It belongs to the child.
struct ShopProductSO {
  std::string ProductID, Title;
  /// Its picture.
  std::string ShopAsset;
  PackageUnlockMethod UnlockMethod{};
  int PriceInCoins = 0;
  bool IsNewOffer = false;
  KELVARO_RECORD(ProductID, Title, ShopAsset, UnlockMethod, PriceInCoins, IsNewOffer)
};

struct ShopItemSO {
  std::string Title;
  ShopItemType Type{};
  /// The template of its tile.
  std::string PrefabReference;
  ShopProductSO RelatedObject;
  KELVARO_RECORD(Title, Type, PrefabReference, RelatedObject)
};

struct ShopItemListSO {
  std::vector<ShopItemSO> Items;
  KELVARO_RECORD(Items)
};

namespace ShopConstants {
inline constexpr char PRICE_STRINGS[] = "<align=\"center\"><voffset=-0.37em>{PRICE}</voffset></align>";
inline constexpr char COINS_PRICE_STRING[] =
    "<align=\"center\"><size=100%><sprite name=\"quencoins\" color=#FFFFFF></size><space=-.1em><voffset=-0.37em>{PRICE}"
    "</voffset></align>";
/// What a price label reads for what the child has.
inline constexpr char OWNED[] = "COMPRADO";
/// `PRICE_STRINGS` or `COINS_PRICE_STRING` with the price in place.
std::string WithPrice(const std::string& pattern, const std::string& price);
}  // namespace ShopConstants

}  // namespace Vantor::Kelvaro::Shop
