// The world's own items: a catalogue, a service that sells them for coins or gives them away, and the child's
// inventory of them in the world's save record. The service tells every step through its events, which a shop or a
// bag follows:
//
//   MVItemManager::Instance().OnItemAddedToInventory.Connect(*this, &Bag::Refresh);
//   MVItemManager::Instance().BuyItem(*provider.GetItem("balloon"), true);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/catalogue/UnlockMethods.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

struct MVItem {
  std::string name;
  /// The item's key in the catalogue and in the inventory.
  std::string ProductID;
  ProductUnlockMethod UnlockMethod = ProductUnlockMethod::Free;
  bool AvailableForSale = false;
  std::string Title;
  std::string Description;
  /// Keys of the item's picture and of its object.
  std::string SpriteReference;
  int InGameCurrencyPrice = 0;
  std::string TemplateReference;
};

struct MVItemProvider {
  std::vector<std::shared_ptr<const MVItem>> _items;

  /// Those whose `AvailableForSale` is `availableForSaleOnly`: false lists the items not for sale.
  std::vector<std::shared_ptr<const MVItem>> GetItems(bool availableForSaleOnly) const;
  /// The one item of that id, or null; throws when two share it.
  std::shared_ptr<const MVItem> GetItem(const std::string& productID) const;
  /// One element a held entry, in the record's order; null for a key that the catalogue lacks.
  std::vector<std::shared_ptr<const MVItem>> GetInventory() const;
};

class MVItemManager : public Component {
 public:
  static constexpr char NOT_ENOUGH_COINS[] = "Moedas insuficientes.";

  /// Made on a persistent object on first use.
  static MVItemManager& Instance();

  /// Coins are spent for a coin item, a free or bought one is given; then it goes into the inventory or is used.
  /// Throws for an item that is won another way.
  void BuyItem(const MVItem& item, bool addToInventory);
  void AddItemToInventory(const MVItem& item);
  void RemoveItemFromInventory(const MVItem& item, bool removeAll);
  void ConsumeItem(const MVItem& item);

  // No advert rewards items yet.
  bool HasRewardedAds(const MVItem&) const { return false; }
  void LoadRewardedAds(const MVItem&) {}
  void ShowRewardedAdsForItem(const MVItem&, bool) {}

  Signal<const MVItem&> OnItemPurchaseSuccess;
  Signal<const MVItem&, const std::string&> OnItemPurchaseFailed;
  Signal<const MVItem&> OnItemConsumed;
  Signal<const MVItem&> OnItemAddedToInventory;
  Signal<const MVItem&> OnItemRemovedFromInventory;
  Signal<const MVItem&> OnAdRewardGranted;
};

}  // namespace Vantor::Kelvaro::Metaverse
