/*
 * Sells the world's items and keeps the child's holdings in the profile's world record. The
 * provider looks items up in its catalogue and turns the record's keys into items; the manager
 * changes the record and then tells its listeners. Both reach the record through one helper, so
 * they see the same inventory.
 */
#include "world/store/ItemStore.h"

#include <stdexcept>

#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "engine/core/Stage.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

// Initialises the world data before dereferencing it, and asks for the current profile on each
// call, so no reference outlives a change of profile.
MetaverseData& Record() {
  Profile& profile = CurrentProfile();
  profile.InitMetaverseData(false);
  return *profile.metaverseData;
}

}  // namespace

std::vector<std::shared_ptr<const MVItem>> MVItemProvider::GetItems(bool availableForSaleOnly) const {
  std::vector<std::shared_ptr<const MVItem>> items;
  for (const auto& item : _items) {
    if (item->AvailableForSale == availableForSaleOnly) items.push_back(item);
  }
  return items;
}

std::shared_ptr<const MVItem> MVItemProvider::GetItem(const std::string& productID) const {
  std::shared_ptr<const MVItem> found;
  for (const auto& item : _items) {
    // The scan goes on after a match, since only a full pass can find a second item with the same
    // id.
    if (item->ProductID != productID) continue;
    if (found) throw std::runtime_error("Two items have the id " + productID);
    found = item;
  }
  return found;
}

std::vector<std::shared_ptr<const MVItem>> MVItemProvider::GetInventory() const {
  std::vector<std::shared_ptr<const MVItem>> held;
  for (const MetaverseInventoryItem& entry : Record().GetInventoryData()) held.push_back(GetItem(entry.Key));
  return held;
}

MVItemManager& MVItemManager::Instance() { return Service<MVItemManager>("@MVItemManager"); }

void MVItemManager::BuyItem(const MVItem& item, bool addToInventory) {
  float price = 0;
  switch (item.UnlockMethod) {
    case ProductUnlockMethod::Coins:
      price = static_cast<float>(item.InGameCurrencyPrice);
      // Having exactly the price is enough: 50 coins buy an item of 50. A refusal returns before
      // the record or the coins change.
      if (MoneySystem::Instance().GetPlayerCoins() < price) {
        OnItemPurchaseFailed.Emit(item, NOT_ENOUGH_COINS);
        return;
      }
      break;
    case ProductUnlockMethod::Free:
    case ProductUnlockMethod::InAppPurchase:
      break;
    default:
      throw std::runtime_error("This item cannot be purchased: " + item.name);
  }
  // A kept item is in the inventory before the coins are spent, so that the one save of the spending stores both: an
  // app ended in between can no longer keep the coins' loss without the item.
  if (addToInventory) Record().AddItemToInventory(item.ProductID, price <= 0);
  // At price 0 nothing is spent here, which is why the call above then passes true.
  if (price > 0) MoneySystem::Instance().SpendCoins(price);
  // Listeners run after the inventory and coins have changed, so they can read the new state.
  OnItemPurchaseSuccess.Emit(item);
  if (addToInventory) {
    OnItemAddedToInventory.Emit(item);
  } else {
    OnItemConsumed.Emit(item);
  }
}

void MVItemManager::AddItemToInventory(const MVItem& item) {
  Record().AddItemToInventory(item.ProductID);
  OnItemAddedToInventory.Emit(item);
}

void MVItemManager::RemoveItemFromInventory(const MVItem& item, bool removeAll) {
  Record().RemoveItemFromInvenory(item.ProductID, removeAll);
  OnItemRemovedFromInventory.Emit(item);
}

void MVItemManager::ConsumeItem(const MVItem& item) {
  RemoveItemFromInventory(item, false);
  OnItemConsumed.Emit(item);
}

}  // namespace Vantor::Kelvaro::Metaverse
