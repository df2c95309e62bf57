#pragma once

#include "avatar/data/Catalogue.h"
#include "engine/core/Component.h"

namespace Vantor::Kelvaro::Avatar {

/// Serves the catalogue while its scene is loaded. The first request loads it; requests are answered at once when it is
/// there, and until then wait in the order made. An item id that the catalogue lacks is never answered.
class AvatarPackageProvider : public Component {
 public:
  using Packages = std::vector<AvatarPackage>;

  struct PackagesProviderActions {
    /// Only handed back: the caller filters.
    ItemGroup filterGroup = ItemGroup::none;
    Callback<const Packages&, ItemGroup> successAction;
    Action onFailure;
  };
  struct ColorProviderActions {
    Callback<AvatarColorPaletteAsset> successAction;
    Action onFailure;
  };
  struct ItemProviderActions {
    Callback<const AvatarItem&, Color> successAction;
    Action onFailure;
  };

  /// Set as it wakes; empty while no scene holds one.
  static inline Ref<AvatarPackageProvider> Instance;

  /// All packages, in the order in which they are shown.
  void GetAvatarPackagesAsync(PackagesProviderActions request);
  void GetItemPaletteAsync(const std::string& itemId, ColorProviderActions request);
  /// `itemColor` is only handed back.
  void GetItemAsync(const std::string& itemId, Color itemColor, ItemProviderActions request);
  /// What `avatar` wears in `group`, and in which colour.
  void GetAvatarItemByGroupAsync(const AvatarItemSet& avatar, ItemGroup group, ItemProviderActions request);

  std::string availablePacksSO = CATALOGUE_KEY;

 private:
  void OnWake() override { Instance = this; }
  void PackageHandleCompleted(std::optional<Packages> loaded);

  std::optional<Packages> avatarPackages_;
  std::vector<PackagesProviderActions> providerActionList_;
};

}  // namespace Vantor::Kelvaro::Avatar
