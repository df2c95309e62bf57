#pragma once

#include "app/catalogue/InappsAssets.h"
#include "engine/core/Component.h"

namespace Vantor::Kelvaro {

/// Loads the product catalogue once, and hands its lists to the shop, the movies shelf and the world's cinema.
class InappsProvider : public Component {
 public:
  static constexpr char TEMPLATE[] = "Application/Providers/InappsProvider";

  static InappsProvider& Instance();

  const std::vector<AvatarInappsAsset>& GetAvatarInapps() const { return inapps.avatarInapps; }
  const std::vector<MoviesInappsAsset>& GetMovieInapps() const { return inapps.moviesInapps; }
  const std::vector<MovieCombosInappsAsset>& GetMovieCombosInapps() const { return inapps.comboInapps; }
  const MovieCombosInappsAsset& GetCurrentMovieComboInapp() const { return inapps.currentComboInapp; }
  const std::vector<VNProduct>& GetVNProducts() const { return inapps.vnInApps; }
  /// The first product that unlocks the item, or null.
  const VNProduct* GetVNProductByItemID(const std::string& itemId) const;

  KelvaroInappsAsset inapps;
};

}  // namespace Vantor::Kelvaro
