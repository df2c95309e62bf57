// A kit's cells and the ways to redeem a gift. The kits that ship give their gifts for adverts, so the coin sale is
// shown on a kit made here.
#include "HomeTest.h"
#include "app/economy/ItemUnlocker.h"
#include "app/economy/MoneySystem.h"
#include "home/gifts/GiftDistributor.h"

namespace Vantor::Kelvaro::Home {
namespace {

using namespace GiftDistribution;

// Builds a kit of three coin gifts priced 300, 1 and 50, and plays it against a wallet that is
// first one coin short of the dearest. A refused purchase must leave wallet and gift alone, while
// a successful one takes the price once. The helpers look the distributor up at each call, so they
// also reach the cells of a kit that is opened again.
GiftKitAsset CoinKit() {
  return {.title = "Presentes de teste",
          .gifts = {{.id = "gift_test_hat",
                     .title = "Chapéu",
                     .imageSprite = "Avatar/V2/Pictures/camp_explorer",
                     .isCoinOperated = true,
                     .price = 300,
                     .itemsCount = 1},
                    {.id = "gift_test_shoes",
                     .title = "Tênis",
                     .imageSprite = "Avatar/V2/Pictures/camp_trail",
                     .isCoinOperated = true,
                     .price = 1,
                     .itemsCount = 2},
                    {.id = "gift_test_shirt",
                     .title = "Camisa",
                     .imageSprite = "Avatar/V2/Pictures/camp_fire",
                     .isCoinOperated = true,
                     .price = 50,
                     .itemsCount = 3}}};
}

// The index follows the order of the gifts in the kit; at() throws when there is no such cell.
GiftItemObject& Cell(size_t index) { return *GiftDistributor::Instance->giftsObjectsList.at(index); }
bool Shown(const Ref<SlimeUI::VNButton>& button) { return button->Object().IsActive(); }

TEST_F(HomeTest, ACoinGiftIsSoldOnceAndNamesTheCoinsThatAreMissing) {
  Show([](Node) {});
  MoneySystem::Instance().SetCoins(299);
  GiftDistributor::Show(CoinKit());
  Step(1);
  ASSERT_EQ(GiftDistributor::Instance->giftsObjectsList.size(), 3u);
  EXPECT_EQ(Cell(1).Object().Name(), "gift_test_shoes");
  EXPECT_TRUE(Shows("Presentes de teste"));
  EXPECT_TRUE(Shown(Cell(0).buyWithCoinsButton));
  // The price stands between markup tags, so the angle brackets keep 300 from matching inside a
  // longer number.
  EXPECT_THAT(Cell(0).buyWithCoinsButton->text, testing::HasSubstr(">300<"));

  Tap(Cell(0).buyWithCoinsButton->Object());
  Step(0.5);
  EXPECT_TRUE(Shows("Falta "));
  // 300 - 299 leaves one coin missing, which takes the singular wording.
  EXPECT_TRUE(Shows(">1 moeda<"));
  EXPECT_FALSE(ItemUnlocker::IsUnlocked("gift_test_hat"));
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), 299);

  Tap(Cell(2).buyWithCoinsButton->Object());
  Step(0.5);
  EXPECT_TRUE(ItemUnlocker::IsUnlocked("gift_test_shirt"));
  // 299 - 50 = 249.
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), 249);
  EXPECT_TRUE(Shown(Cell(2).redeemedButton));
  // A redeemed gift cannot be bought again.
  Tap(Cell(2).Object());
  Step(0.5);
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), 249);

  // With 100 coins the same gift lacks 200, which takes the plural wording.
  MoneySystem::Instance().SetCoins(100);
  Tap(Cell(0).buyWithCoinsButton->Object());
  Step(0.5);
  EXPECT_TRUE(Shows("Faltam "));
  EXPECT_TRUE(Shows(">200 moedas<"));

  // At the next opening the gift shows as redeemed at once.
  GiftDistributor::Show(CoinKit());
  Step(1);
  EXPECT_TRUE(Shown(Cell(2).redeemedButton));
  // The hat was refused twice, so it must not show as redeemed.
  EXPECT_FALSE(Shown(Cell(0).redeemedButton));
}

}  // namespace
}  // namespace Vantor::Kelvaro::Home
