// What a child pays and what they get are saved as one: a kill at any moment of the payment, here in a listener of the
// balance, leaves the store as it was before it.
#include <csignal>

#include "HomeTest.h"
#include "app/economy/ItemUnlocker.h"
#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "engine/storage/Store.h"
#include "framework/storage/User.h"
#include "home/gifts/GiftDistributor.h"
#include "home/news/NotificationItem.h"
#include "home/scenes/EngagementScenes.h"

namespace Vantor::Kelvaro::Home {
namespace {

class PaymentKillTest : public HomeTest {
 protected:
  /// Runs `pay` in a copy of this process that is killed as soon as the balance changes, and reads the store afresh.
  void PayAndDie(const std::function<void()>& pay) {
    const auto payAndDie = [&] {
      MoneySystem::Instance().AddCallback([] { std::raise(SIGKILL); });
      pay();
    };
    EXPECT_EXIT(payAndDie(), testing::KilledBySignal(SIGKILL), "");
    Store::Close();
    Store::Open(dataDir.Path());
    Marrek::Entities::User::Erase();
    ApplicationData::Erase();
  }

  static float StoredCoins() { return CurrentProfile().wallet->GetCurrency("standardCoin").Funds; }
};

TEST_F(PaymentKillTest, BuyingAGiftForCoins) {
  Show([](Node) {});
  MoneySystem::Instance().SetCoins(299);
  GiftDistribution::GiftDistributor::Show({.gifts = {{.id = "gift_test_shirt",
                                                      .imageSprite = "Avatar/V2/Pictures/camp_fire",
                                                      .isCoinOperated = true,
                                                      .price = 50}}});
  Step(1);
  PayAndDie([] { GiftDistribution::GiftDistributor::Instance->giftsObjectsList.at(0)->BuyClick(); });
  EXPECT_EQ(StoredCoins(), 299);
  EXPECT_FALSE(ItemUnlocker::IsUnlocked("gift_test_shirt"));
}

TEST_F(PaymentKillTest, PressingACoinCard) {
  Show(BuildNewsFeed);
  MoneySystem::Instance().SetCoins(10);
  const auto feed = Stage::FindFirst<Notifications::NotificationsDialog>(true);
  const auto card =
      Instantiate(feed->notificationTemplate, feed->notificationsParent).Get<Notifications::NotificationItem>();
  card->notificationsDialog = feed;
  card->SetNotification({.id = 77,
                         .actionType = Notifications::Notification::ActionType::COINS,
                         .cardType = Notifications::Notification::CardType::MORTAL,
                         .extra = "50"},
                        false);
  PayAndDie([&] { card->OnClickButton(); });
  EXPECT_EQ(StoredCoins(), 10);
  EXPECT_FALSE(CurrentProfile().notificationData->HasSeen(77));
}

}  // namespace
}  // namespace Vantor::Kelvaro::Home
