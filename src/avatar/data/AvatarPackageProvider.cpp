/*
 * Answers every lookup from one cached list of packages. Palette, item and group requests all
 * narrow down to GetAvatarPackagesAsync, which replies from the cache or queues the request behind
 * the running load. PackageHandleCompleted then settles the whole queue with one outcome. With the
 * list cached, a success callback can run before the call that asked for it returns.
 */
#include "avatar/data/AvatarPackageProvider.h"

#include "framework/content/AddressableLoader.h"
#include "framework/platform/Extensions.h"

namespace Vantor::Kelvaro::Avatar {

using Marrek::Addressables::AddressableLoader::LoadAssetReference;

void AvatarPackageProvider::GetAvatarPackagesAsync(PackagesProviderActions request) {
  if (avatarPackages_) return request.successAction(*avatarPackages_, request.filterGroup);

  // Queued before the load starts, so that a load which completes at once still finds the request.
  providerActionList_.push_back(std::move(request));
  // One load serves the whole queue.
  if (providerActionList_.size() > 1) return;
  LoadAssetReference<AvatarAvailablePackagesAsset>(
      availablePacksSO,
      {this, [this](AvatarAvailablePackagesAsset asset) { PackageHandleCompleted(std::move(asset.packagesList)); }},
      {this, [this] { PackageHandleCompleted(std::nullopt); }});
}

// An empty `loaded` means failure. The cache then stays empty, and the next request starts a new
// load.
void AvatarPackageProvider::PackageHandleCompleted(std::optional<Packages> loaded) {
  avatarPackages_ = std::move(loaded);
  // Stable, so packages with equal orderInSelection keep their order from the file.
  if (avatarPackages_) std::ranges::stable_sort(*avatarPackages_, {}, &AvatarPackage::orderInSelection);
  // The queue is emptied before any callback runs. A callback that asks again therefore does not
  // alter the list being walked, and after a failure it can start a new load.
  for (const PackagesProviderActions& request : std::exchange(providerActionList_, {})) {
    avatarPackages_ ? request.successAction(*avatarPackages_, request.filterGroup) : request.onFailure();
  }
}

void AvatarPackageProvider::GetItemPaletteAsync(const std::string& itemId, ColorProviderActions request) {
  const auto load = [request](const AvatarItem& item, Color) {
    // The second of two loads: the catalogue gives the item, the item gives the palette's key.
    // Either one failing ends in the same onFailure.
    LoadAssetReference(item.PaletteKey(), request.successAction, request.onFailure);
  };
  GetItemAsync(itemId, WHITE, {{this, load}, request.onFailure});
}

void AvatarPackageProvider::GetItemAsync(const std::string& itemId, Color itemColor, ItemProviderActions request) {
  const auto search = [this, itemId, itemColor, request] {
    for (AvatarPackage& package : *avatarPackages_) {
      for (AvatarItem& item : package.itemAssets) {
        if (item.id != itemId) continue;
        item.isFree = package.unlockMethod == PackageUnlockMethod::free;
        request.successAction(item, itemColor);
      }
    }
  };
  GetAvatarPackagesAsync({ItemGroup::none, {this, search}, request.onFailure});
}

void AvatarPackageProvider::GetAvatarItemByGroupAsync(const AvatarItemSet& avatar, ItemGroup group,
                                                      ItemProviderActions request) {
  // With nothing worn in the group, neither callback is called.
  if (const SavableItem* worn = avatar.GetActiveItemOnGroup(group)) {
    GetItemAsync(worn->itemId, Marrek::Extensions::GetColorFromHex(worn->colorId), std::move(request));
  }
}

}  // namespace Vantor::Kelvaro::Avatar
