/*
 * Loads the product catalogue, gives its combos copies of the films they name, and counts a pack's
 * items in the avatar's own catalogue.
 */
#include "app/catalogue/InappsAssets.h"

#include "app/profile/Repair.h"
#include "engine/core/Log.h"

namespace Vantor::Kelvaro {
namespace {

/// As much of the avatar's catalogue as counting needs.
struct Wardrobe {
  struct Item {
    std::string id;
    KELVARO_RECORD(id)
  };
  struct Package {
    std::string id;
    std::vector<Item> itemAssets;
    KELVARO_RECORD(id, itemAssets)
  };

  std::vector<Package> packagesList;
  KELVARO_RECORD(packagesList)
};

// Copies follow the order of the ids. An unknown id is logged and left out, so `movies` can be
// shorter than `hashcodes` and positions need not match. A second call on the same combo would
// append the films again.
void FillCombo(MovieCombosInappsAsset& combo, const std::vector<MoviesInappsAsset>& movies) {
  for (const std::string& hashcode : combo.hashcodes) {
    if (const MoviesInappsAsset* movie = FindBy(movies, &MoviesInappsAsset::hashcode, hashcode)) {
      combo.movies.push_back(*movie);
    } else {
      Log::Error("A combo names the unknown film \"{}\"", hashcode);
    }
  }
}

}  // namespace

int AvatarInappsAsset::GetItemCount() const {
  // Loaded on the first call and kept, so later counts only search it.
  static const auto wardrobe = Json::LoadAsset<Wardrobe>("Avatar/Catalogue");
  size_t count = 0;
  for (const std::string& id : avatarPackages) {
    // An unknown package adds nothing, and an id listed twice counts twice.
    if (const auto* package = FindBy(wardrobe.packagesList, &Wardrobe::Package::id, id))
      count += package->itemAssets.size();
  }
  return static_cast<int>(count);
}

std::string AvatarInappsAsset::GetItemCountString() const {
  const int count = GetItemCount();
  // Only 1 is singular, so an empty pack reads "0 itens".
  return std::to_string(count) + (count == 1 ? " item" : " itens");
}

KelvaroInappsAsset KelvaroInappsAsset::Load(const std::string& key) {
  auto catalogue = Json::LoadAsset<KelvaroInappsAsset>(key);
  for (MovieCombosInappsAsset& combo : catalogue.comboInapps) FillCombo(combo, catalogue.moviesInapps);
  FillCombo(catalogue.currentComboInapp, catalogue.moviesInapps);
  return catalogue;
}

}  // namespace Vantor::Kelvaro
