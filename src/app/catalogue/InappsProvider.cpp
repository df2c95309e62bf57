/*
 * Builds the provider from its template on first use and finds products by linear search.
 */
#include "app/catalogue/InappsProvider.h"

#include "engine/core/Stage.h"

namespace Vantor::Kelvaro {

InappsProvider& InappsProvider::Instance() {
  static Ref<InappsProvider> instance;
  if (!instance)
    instance = Instantiate(TEMPLATE, Stage::Persistent().Root()).SetName("@InappsProvider").Get<InappsProvider>();
  return *instance;
}

const VNProduct* InappsProvider::GetVNProductByItemID(const std::string& itemId) const {
  for (const VNProduct& product : inapps.vnInApps) {
    // The pointer leads into vnInApps itself, so a change of that list can invalidate it.
    if (std::ranges::find(product.items, itemId) != product.items.end()) return &product;
  }
  return nullptr;
}

}  // namespace Vantor::Kelvaro
