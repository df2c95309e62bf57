// The catalogue that the app ships, read from "World/Catalogue": its items made into meshes and materials of the
// baked models, and the skin and hair colours.
#pragma once

#include "world/look/Catalogue.h"

namespace Vantor::Kelvaro::Metaverse {

struct ShippedCatalogue {
  std::shared_ptr<const ClothesCatalogSO> catalog;
  std::shared_ptr<const SkinColorsSO> skins;
  /// The random looks of the world's characters.
  std::shared_ptr<const NPCRandomOutfitSO> pools;
  /// What a child wears before choosing: the dressing room's starting look.
  std::vector<ClothesItem> firstLook;

  /// Read once; a missing model or mesh logs an error and leaves its entry without one.
  static const ShippedCatalogue& Get();
};

/// The shipped first look on a child who has no look saved yet (see `WearFirstLookIfNone`).
void WearFirstLook();

/// The place of the item of that name in its part's list of the catalogue in use, or -1.
int ItemIndex(BodyPartType part, std::string_view name);

}  // namespace Vantor::Kelvaro::Metaverse
