// The world's item store: coin and free purchases, the inventory's counts in the save record, and the catalogue's
// lists.
#include "app/Register.h"
#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "engine/storage/Store.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "world/store/ItemStore.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

// Name and key differ on purpose: "kite" gives the name "kiteItem" and the ProductID "kite", so a
// lookup that used the wrong one would fail.
std::shared_ptr<const MVItem> Make(const std::string& id, ProductUnlockMethod method, int price, bool forSale) {
  return std::make_shared<MVItem>(MVItem{.name = id + "Item",
                                         .ProductID = id,
                                         .UnlockMethod = method,
                                         .AvailableForSale = forSale,
                                         .InGameCurrencyPrice = price});
}

// Writes all five of the item manager's signals as short texts into one list, so a test can check
// the order of events across signals and not just their number.
class Store : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Marrek::Register();
    Kelvaro::Register();
    CurrentProfile().InitMetaverseData(false);
    // Emptied so that counts start from 0, whatever the fresh profile came with.
    CurrentProfile().metaverseData->inventory->clear();
    auto& store = MVItemManager::Instance();
    store.OnItemPurchaseSuccess.Connect(log,
                                        [this](const MVItem& item) { events.push_back("bought " + item.ProductID); });
    store.OnItemPurchaseFailed.Connect(
        log, [this](const MVItem& item, const std::string& why) { events.push_back(item.ProductID + ": " + why); });
    store.OnItemConsumed.Connect(log, [this](const MVItem& item) { events.push_back("used " + item.ProductID); });
    store.OnItemAddedToInventory.Connect(log,
                                         [this](const MVItem& item) { events.push_back("kept " + item.ProductID); });
    store.OnItemRemovedFromInventory.Connect(
        log, [this](const MVItem& item) { events.push_back("gone " + item.ProductID); });
  }
  // Answers 0 both for a missing entry and for one whose count is 0; a test that must tell them
  // apart looks at the inventory itself.
  static int Count(const std::string& key) {
    for (const auto& entry : CurrentProfile().metaverseData->GetInventoryData()) {
      if (entry.Key == key) return entry.Count;
    }
    return 0;
  }

  Owner log = Owner::Forever();
  std::vector<std::string> events;
  // One item for each case: sold for coins, free but not listed for sale, and listed but tied to a
  // quest. The list test relies on this order.
  MVItemProvider provider{{Make("kite", ProductUnlockMethod::Coins, 150, true),
                           Make("shell", ProductUnlockMethod::Free, 0, false),
                           Make("cape", ProductUnlockMethod::Quest, 0, true)}};
};

TEST_F(Store, ACoinItemCostsItsPriceOrNothing) {
  const MVItem& kite = *provider.GetItem("kite");
  MoneySystem::Instance().SetCoins(149);
  MVItemManager::Instance().BuyItem(kite, true);
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), 149);
  EXPECT_EQ(Count("kite"), 0);
  MoneySystem::Instance().SetCoins(150);
  MVItemManager::Instance().BuyItem(kite, true);
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), 0);
  EXPECT_EQ(Count("kite"), 1);
  // The refusal comes first with its reason, then the purchase is told before the item's arrival
  // in the inventory.
  EXPECT_EQ(events, (std::vector<std::string>{"kite: Moedas insuficientes.", "bought kite", "kept kite"}));
}

TEST_F(Store, TheSaveThatSpendsTheCoinsHoldsTheItem) {
  // An app ended at any moment keeps both the payment and the item, or neither.
  MoneySystem::Instance().SetCoins(150);
  std::vector<std::string> saved;
  // Added after the coins are set, so only the drop from 150 to 0 is recorded. Engine::Store is
  // spelled out because the test class here is named Store too.
  MoneySystem::Instance().AddCallback(
      {&MoneySystem::Instance(), [&saved](float) { saved.push_back(Engine::Store::GetString("user")); }});
  MVItemManager::Instance().BuyItem(*provider.GetItem("kite"), true);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_NE(saved[0].find("kite"), std::string::npos);
  EXPECT_EQ(Count("kite"), 1);
}

TEST_F(Store, ItemsCountUpInTheInventoryAndAreUsedUp) {
  const MVItem& shell = *provider.GetItem("shell");
  // AvailableForSale is false for the shell, yet it can be bought: the flag sorts the lists and
  // does not stop BuyItem().
  MVItemManager::Instance().BuyItem(shell, true);
  MVItemManager::Instance().BuyItem(shell, true);
  // Equal items share one entry: two purchases make a single entry with a count of 2.
  ASSERT_EQ(CurrentProfile().metaverseData->GetInventoryData().size(), 1u);
  EXPECT_EQ(Count("shell"), 2);
  MVItemManager::Instance().ConsumeItem(shell);
  MVItemManager::Instance().ConsumeItem(shell);
  EXPECT_TRUE(provider.GetInventory().empty());
  // The count goes 2, 1, 0, and at 0 the entry itself is removed, not kept with nothing in it.
  EXPECT_TRUE(CurrentProfile().metaverseData->inventory->empty());
  // Removing what is not there changes nothing, but is still told.
  events.clear();
  MVItemManager::Instance().ConsumeItem(shell);
  EXPECT_EQ(events, (std::vector<std::string>{"gone shell", "used shell"}));
  // Bought to be used at once, it never reaches the inventory.
  MVItemManager::Instance().BuyItem(shell, false);
  EXPECT_EQ(Count("shell"), 0);
}

TEST_F(Store, AQuestItemIsNotSoldAndUnknownKeysShowAsNone) {
  // The cape is flagged for sale, but its quest unlock decides: the call throws, and does so
  // before any signal is sent.
  EXPECT_THROW(MVItemManager::Instance().BuyItem(*provider.GetItem("cape"), true), std::runtime_error);
  EXPECT_TRUE(events.empty());
  // The profile takes any key without asking the catalogue, so a saved key may match no item.
  CurrentProfile().metaverseData->AddItemToInventory("lost");
  CurrentProfile().metaverseData->AddItemToInventory("kite");
  const auto held = provider.GetInventory();
  ASSERT_EQ(held.size(), 2u);
  // An unknown key keeps its place as a null pointer, so whoever walks this list has to check each
  // entry before using it.
  EXPECT_EQ(held[0], nullptr);
  EXPECT_EQ(held[1]->ProductID, "kite");
}

TEST_F(Store, TheListsForSaleAndNotSplitTheCatalogue) {
  // Compares shared pointers, so the lists must hold the catalogue's own items, in its order, and
  // no copies.
  EXPECT_EQ(provider.GetItems(true), (std::vector{provider._items[0], provider._items[2]}));
  EXPECT_EQ(provider.GetItems(false), (std::vector{provider._items[1]}));
  // Keys are case-sensitive, and one that is not found gives null; only a duplicate key throws.
  EXPECT_EQ(provider.GetItem("KITE"), nullptr);
  // Built outside the throw check: a catalogue with a repeated key is accepted, and the error
  // comes when that key is looked up.
  MVItemProvider twice{{Make("a", ProductUnlockMethod::Free, 0, true), Make("a", ProductUnlockMethod::Free, 0, true)}};
  EXPECT_THROW(twice.GetItem("a"), std::runtime_error);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
