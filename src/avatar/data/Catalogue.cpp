/*
 * Supplies the text names of the catalogue's enumerations and turns palette colours into swatches.
 * The argument of NamesOf is not read: its type alone picks the list.
 */
#include "avatar/data/Catalogue.h"

namespace Vantor::Kelvaro {

std::span<const std::string_view> NamesOf(PackageUnlockMethod) {
  static constexpr std::string_view NAMES[] = {"free", "inapp", "rewardedAd", "coins", "quest"};
  return NAMES;
}

}  // namespace Vantor::Kelvaro

namespace Vantor::Kelvaro::Avatar {

std::span<const std::string_view> NamesOf(ItemCategory) {
  // Position is meaning: 0 is accessory and 1 is body, as ItemCategory declares them. A value
  // added there needs its name at the same place here.
  static constexpr std::string_view NAMES[] = {"accessory", "body"};
  return NAMES;
}

std::span<const std::string_view> NamesOf(ItemGroup) {
  static constexpr std::string_view NAMES[] = {"none",  "skin", "hairStyle", "eyebrows", "eyes", "nose",
                                               "mouth", "top",  "dress",     "symbol",   "coat", "bottom",
                                               "shoes", "hat",  "eyeWear",   "ears",     "neck", "hands"};
  return NAMES;
}

std::vector<AvatarItemColorData> AvatarItemColorData::GetColorDataListFromColors(const std::vector<Color>& colors) {
  std::vector<AvatarItemColorData> swatches;
  swatches.reserve(colors.size());
  // Order and duplicates are kept, so the first swatch is still the palette's fallback; equal
  // colours get equal ids.
  for (const Color& color : colors) swatches.push_back({color.ToHex(), color});
  return swatches;
}

}  // namespace Vantor::Kelvaro::Avatar
