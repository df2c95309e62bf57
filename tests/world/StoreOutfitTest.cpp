// Outfits bought with coins and worn from the store's mannequins: the price once, an owned outfit free of charge, a
// package's outfit owned, one coins modal however quickly it is asked for; and the shipped outfits' shape.
#include "LookFixture.h"
#include "WorldTest.h"
#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "engine/storage/Store.h"
#include "world/store/ClothingStore.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

// Runs the purchases against the fixture's small catalogue while the manager's success and failure
// signals are counted. Both signals are static, so each test starts by connecting its own counters
// and ends by cutting them.
class StoreOutfits : public ShippedWorldTest {
 protected:
  void SetUp() override {
    ShippedWorldTest::SetUp();
    CurrentProfile().InitMetaverseData(false);
    CustomizationManager::Instance().SetCatalog(fixture.catalog);
    MVTransactionManager::OnBuyClothingSuccess.Connect(log, [this] { ++succeeded; });
    MVTransactionManager::OnBuyClothingFailed.Connect(log, [this] { ++failed; });
  }
  void TearDown() override {
    // The handlers capture this fixture, so they are cut before it is destroyed; a later purchase
    // could otherwise count into a dead object.
    MVTransactionManager::OnBuyClothingSuccess.Disconnect(log);
    MVTransactionManager::OnBuyClothingFailed.Disconnect(log);
    EngineTest::TearDown();
  }
  // The id serves as both name and key, and every outfit made here holds the same crown and dress,
  // so tests differ only in how it unlocks, its price and its package. The package goes in as a
  // bare pointer and has to outlive the outfit.
  Outfit Make(PackageUnlockMethod method, const std::string& id, int price,
              const MVClothingPackageSO* package = nullptr) {
    return std::make_shared<OutfitSO>(OutfitSO{.name = id,
                                               .Clothes = {fixture.crown, fixture.dress},
                                               ._unlockMethod = method,
                                               .ID = id,
                                               ._coinsPrice = price,
                                               ._clothingPackage = package});
  }
  static int Coins() { return MoneySystem::Instance().GetPlayerCoinsInt(); }
  static int Worn(BodyPartType part) { return CurrentProfile().metaverseData->GetClothingIndexForBodyPart(part); }
  // Hands the outfit straight to a fresh component, so that a test can call OnClick() in place of
  // a real tap.
  Manikin& Mannequin(const Outfit& outfit) {
    auto& manikin = Node::Create("Manikin").Add<Manikin>();
    manikin._outfit = outfit;
    return manikin;
  }

  Testing::Fixture fixture;
  Owner log = Owner::Forever();
  int succeeded = 0, failed = 0;
};

TEST_F(StoreOutfits, ACoinOutfitCostsItsPriceOnceAndIsOwnedAfter) {
  const Outfit rocket = Make(PackageUnlockMethod::coins, "outfit_rocket", 100);
  // One coin under the price of 100: the balance must stay at 99, with no key kept and one failure
  // told.
  MoneySystem::Instance().SetCoins(99);
  MVTransactionManager::Instance().OnBuyClothingWithCoins(*rocket);
  EXPECT_EQ(Coins(), 99);
  EXPECT_FALSE(Profile::IsUnlocked("outfit_rocket"));
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(succeeded, 0);
  // A balance equal to the price is enough, and leaves 0.
  MoneySystem::Instance().SetCoins(100);
  MVTransactionManager::Instance().OnBuyClothingWithCoins(*rocket);
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(Profile::IsUnlocked("outfit_rocket"));
  EXPECT_TRUE(OutfitListSO::IsPurchased(*rocket));
  EXPECT_EQ(succeeded, 1);
  // Bought already: nothing is spent, and it counts as done.
  MoneySystem::Instance().SetCoins(300);
  MVTransactionManager::Instance().OnBuyClothingWithCoins(*rocket);
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(succeeded, 2);
  // Buying an owned outfit must not add its key a second time.
  EXPECT_EQ(std::ranges::count(*CurrentProfile().availableItemKeys, "outfit_rocket"), 1);
}

TEST_F(StoreOutfits, TheSaveThatSpendsTheCoinsHoldsTheOutfit) {
  // An app ended at any moment keeps both the payment and the outfit, or neither.
  const Outfit rocket = Make(PackageUnlockMethod::coins, "outfit_rocket", 100);
  // Set before the callback is added, so the one notification expected below is the purchase's
  // own.
  MoneySystem::Instance().SetCoins(100);
  std::vector<std::string> saved;
  // Reads the stored record at the very moment the coin change is told. The outfit's key must be
  // in it by then, so the purchase has to record the key before that point, not after.
  MoneySystem::Instance().AddCallback(
      {&MoneySystem::Instance(), [&saved](float) { saved.push_back(Store::GetString("user")); }});
  MVTransactionManager::Instance().OnBuyClothingWithCoins(*rocket);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_NE(saved[0].find("outfit_rocket"), std::string::npos);
  EXPECT_EQ(std::ranges::count(*CurrentProfile().availableItemKeys, "outfit_rocket"), 1);
}

TEST_F(StoreOutfits, AMannequinDressesWhatIsOwnedOrFreeAndSellsTheRest) {
  MVClothingPackageSO package{.UnlockMethod = PackageUnlockMethod::inapp};
  MoneySystem::Instance().SetCoins(500);
  // A coin outfit of a package the child owns is worn, and not paid for.
  Mannequin(Make(PackageUnlockMethod::coins, "outfit_packaged", 200, &package)).OnClick();
  EXPECT_EQ(Coins(), 500);
  // The fixture's crown and dress both sit at index 2 of their parts, so 2 means that the outfit
  // was put on.
  EXPECT_EQ(Worn(BodyPartType::HAT), 2);
  EXPECT_EQ(Worn(BodyPartType::BODY), 2);
  // A few frames give a modal time to appear, so finding none afterwards means that none was asked
  // for.
  Frames(3);
  EXPECT_EQ(MVClothingCoinsModal::Instance(), nullptr);

  // Back to 0, so that a 2 seen later can only come from the taps that follow.
  CurrentProfile().metaverseData->UpdateClothingIndexForBodyPart(BodyPartType::HAT, 0);
  // An outfit unlocked by an advert is neither owned nor free: the tap leaves the hat at 0.
  Mannequin(Make(PackageUnlockMethod::rewardedAd, "outfit_advert", 0)).OnClick();
  EXPECT_EQ(Worn(BodyPartType::HAT), 0);
  Mannequin(Make(PackageUnlockMethod::free, "outfit_free", 0)).OnClick();
  EXPECT_EQ(Worn(BodyPartType::HAT), 2);

  // One that is for sale opens its coins modal, once however often it is tapped.
  CurrentProfile().metaverseData->UpdateClothingIndexForBodyPart(BodyPartType::HAT, 0);
  Manikin& forSale = Mannequin(Make(PackageUnlockMethod::coins, "outfit_sale", 150));
  // Two taps with no frame between them, then a third once the modal is up: neither a pending
  // modal nor an open one may be doubled.
  forSale.OnClick();
  forSale.OnClick();
  Frames(3);
  forSale.OnClick();
  Frames(3);
  EXPECT_EQ(Stage::FindAll<MVClothingCoinsModal>().size(), 1u);
  ASSERT_NE(MVClothingCoinsModal::Instance(), nullptr);
  EXPECT_EQ(MVClothingCoinsModal::Instance()->_price->text, "150");
  EXPECT_EQ(Worn(BodyPartType::HAT), 0);
  // Bought from the modal: it closes, and the next tap dresses the child.
  MVClothingCoinsModal::Instance()->OnClickBuy();
  // 500 - 150 = 350; the packaged and the free outfit before it took nothing.
  EXPECT_EQ(Coins(), 350);
  Step(2);
  EXPECT_EQ(Stage::FindAll<MVClothingCoinsModal>().size(), 0u);
  forSale.OnClick();
  EXPECT_EQ(Worn(BodyPartType::HAT), 2);
  EXPECT_EQ(Coins(), 350);
}

TEST_F(StoreOutfits, TheShippedOutfitsFillTheStore) {
  // Takes away the fixture's catalogue, which SetUp() put in, before the shipped outfits are read.
  CustomizationManager::Instance().SetCatalog(nullptr);
  const ShippedOutfits& shipped = ShippedOutfits::Get();
  ASSERT_EQ(shipped.packages.size(), 3u);
  for (const auto& package : shipped.packages) {
    EXPECT_EQ(package->Outfits.size(), 4u);
    EXPECT_FALSE(package->Title.empty());
    EXPECT_FALSE(package->OfferBanner.empty());
    EXPECT_EQ(package->UnlockMethod, PackageUnlockMethod::inapp);
  }
  ASSERT_EQ(shipped.mannequins.size(), 8u);
  std::vector<int> prices;
  int free = 0, packaged = 0;
  for (const Outfit& outfit : shipped.mannequins) {
    EXPECT_FALSE(outfit->Clothes.empty());
    if (outfit->GetPackage()) ++packaged;
    if (outfit->GetUnlockMethod() == PackageUnlockMethod::free) ++free;
    // A packaged outfit is left out even if it carries a coin price, because owning the package
    // makes it free to wear.
    if (outfit->GetUnlockMethod() == PackageUnlockMethod::coins && !outfit->GetPackage()) {
      prices.push_back(outfit->GetPrice());
      EXPECT_FALSE(outfit->GetID().empty());
    }
  }
  // Compares order as well as values: the mannequins' prices must rise in the order they are
  // listed. With the two counts below, 4 + 2 + 2 makes the eight mannequins.
  EXPECT_EQ(prices, (std::vector{100, 200, 300, 400}));
  EXPECT_EQ(free, 2);
  EXPECT_EQ(packaged, 2);
  // Free outfits never show among the owned ones.
  for (const Outfit& outfit : shipped.list->GetOutfits(true))
    EXPECT_NE(outfit->GetUnlockMethod(), PackageUnlockMethod::free);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
