/*
 * Checks the coin balance and the monthly gift by what reaches the store, not only by what the
 * managers report. The gift takes its date from a time service, played here by a loopback server
 * with scripted replies, while the device's clock is set apart from it. Launch stands for a
 * restart: it destroys the service's object and starts a new one over the same store, so the
 * record of earlier gifts carries over.
 */
#include <csignal>

#include "AppTest.h"
#include "app/economy/ClubeDoQuenloManager.h"
#include "app/economy/MoneySystem.h"
#include "framework/storage/BuildSettings.h"
#include "support/LoopbackServer.h"

namespace Vantor::Kelvaro {
namespace {

using namespace testing;
using Reply = Testing::LoopbackServer::Reply;

class CoinsTest : public AppTest {
 protected:
  // Reads the saved copy, so a change made only in memory does not show.
  static float StoredCoins() { return StoredProfile().wallet->GetCurrency("standardCoin").Funds; }
};

TEST_F(CoinsTest, IncomeIsMultipliedAndSpendingNeverOverdraws) {
  MoneySystem& money = MoneySystem::Instance();
  std::vector<float> told;
  money.AddCallback({&money, [&](float coins) { told.push_back(coins); }});

  // Income of 5 times 2.5 gives 12.5, shown as "12". Spending 13 is refused and tells no listener;
  // spending 12.5 leaves 0. Setting -4 ends at 0 too but does tell them, hence the second 0 in the
  // list.
  money.SetCoinsMultiplier(2.5f);
  money.AddCoins(5);
  EXPECT_EQ(StoredCoins(), 12.5f);
  EXPECT_EQ(money.GetPlayerCoinsString(), "12");
  EXPECT_FALSE(money.SpendCoins(13));
  EXPECT_TRUE(money.SpendCoins(12.5f));
  money.SetCoins(-4);
  EXPECT_THAT(told, ElementsAre(12.5f, 0, 0));
  EXPECT_EQ(StoredCoins(), 0);
}

TEST_F(CoinsTest, AFailingListenerStopsTheLaterOnesAndAllEndWithTheScene) {
  Show([](Node) {}, "First");
  static int calls = 0;
  MoneySystem::Instance().AddCallback([](float coins) {
    if (coins > 1) throw std::runtime_error("too rich");
  });
  MoneySystem::Instance().AddCallback([] { ++calls; });
  // The first coin brings the balance to 1 and both listeners run. The second makes it 2, the
  // first listener throws, and the counter behind it is not reached. After the scene change
  // neither listens, so calls stays 1, while the stored 3 shows that no coin was lost to the
  // exception.
  MoneySystem::Instance().AddCoins(1);
  MoneySystem::Instance().AddCoins(1);
  EXPECT_THAT(Log::TakeErrors(), SizeIs(1));

  Show([](Node) {}, "Second");
  MoneySystem::Instance().AddCoins(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(StoredCoins(), 3);
}

TEST_F(CoinsTest, ATurboLeftByTheLastRunIsDroppedOnceWithoutSaving) {
  ApplicationData earlier;
  earlier.Init();
  earlier.profile->slimeBubbleData->coinsMultiplier = 3;
  StoreSaveData(earlier.ToJson());

  Show([](Node) {}, "First");
  EXPECT_EQ(MoneySystem::Instance().GetCoinsMultiplier(), 1);
  EXPECT_EQ(StoredText(), earlier.ToJson());

  // A multiplier set in this run outlives a change of scene; only the one left in the save data is
  // dropped.
  MoneySystem::Instance().SetCoinsMultiplier(3);
  Show([](Node) {}, "Second");
  EXPECT_EQ(MoneySystem::Instance().GetCoinsMultiplier(), 3);
}

class GiftTest : public CoinsTest {
 protected:
  static constexpr char PATH[] = "/api/Time/current/zone";

  // The time is late in the evening and has no offset, so a shift to another zone could land on
  // the next day.
  static Reply At(const std::string& day) { return {.body = R"({"dateTime":")" + day + R"(T23:30:12.1234567"})"}; }

  /// A new run of the service on the same store, until the time service has had its say.
  ClubeDoQuenloManager& Launch(const std::string& deviceDay, std::vector<Reply> replies) {
    // Address, clock and replies must be in place before Init, which asks for the time.
    Marrek::BuildSettings::Set(Marrek::BuildSettings::TIME_SERVER, server.Url());
    Clock::Set(DateTime::Parse(deviceDay + "T10:00:00-03:00").value());
    server.Script(PATH, std::move(replies));
    DestroyNow(ClubeDoQuenloManager::Instance().Object());
    ClubeDoQuenloManager::Instance().Init();
    // A failed request is followed by another, so one wait is not enough; the frames let each
    // reply be handled.
    for (int attempt = 0; attempt < 3; ++attempt) {
      EXPECT_TRUE(StepUntil([] { return !Runtime::IsWaitingForOutside(); }));
      Frames(2);
    }
    return ClubeDoQuenloManager::Instance();
  }

  Testing::LoopbackServer server;
};

TEST_F(GiftTest, PaysOnceInEachMonthAcrossRestarts) {
  ClubeDoQuenloManager& gift = Launch("2025-03-01", {At("2025-03-01")});
  gift.RedeemMonthlyCoins(10000);
  gift.RedeemMonthlyCoins(10000);
  EXPECT_EQ(StoredCoins(), 10000);
  EXPECT_EQ(Store::GetString(ClubeDoQuenloManager::RECORD_KEY),
            R"({"RedeemedCoinsHistory":[{"dateTime":"2025-03-01T00:00:00","coinAmount":10000}]})");
  EXPECT_THAT(server.Requests(), ElementsAre("/api/Time/current/zone?timeZone=America/Sao_Paulo"));

  // The device says April but the service says 31 March, the month already paid.
  EXPECT_FALSE(Launch("2025-04-20", {At("2025-03-31")}).CanRedeemCoins()) << "the device's clock does not count";
  EXPECT_TRUE(Launch("2025-04-01", {At("2025-04-01")}).CanRedeemCoins());
  EXPECT_TRUE(Launch("2026-03-05", {At("2026-03-05")}).CanRedeemCoins());
  // The same service date was accepted two launches earlier, so this refusal comes from the
  // device's clock being years away.
  EXPECT_FALSE(Launch("2020-01-09", {At("2025-04-01")}).CanRedeemCoins()) << "the two dates have nothing in common";

  // A record that cannot be read counts as no gift taken.
  Store::SetString(ClubeDoQuenloManager::RECORD_KEY, "{damaged");
  EXPECT_TRUE(Launch("2025-03-02", {At("2025-03-02")}).CanRedeemCoins());
}

TEST_F(GiftTest, AKillWhilePayingNeitherPaysNorRecordsTheGift) {
  ClubeDoQuenloManager& gift = Launch("2025-03-01", {At("2025-03-01")});
  const auto payAndDie = [&] {
    // The listener kills the process at the moment the coins change, in the middle of the payment.
    MoneySystem::Instance().AddCallback([](float) { std::raise(SIGKILL); });
    gift.RedeemMonthlyCoins(10000);
  };
  EXPECT_EXIT(payAndDie(), KilledBySignal(SIGKILL), "");
  // The death test runs in a child process, so the store is opened again to read what that process
  // left on disk.
  Store::Close();
  Store::Open(dataDir.Path());
  EXPECT_EQ(StoredCoins(), 0);
  EXPECT_EQ(Store::GetString(ClubeDoQuenloManager::RECORD_KEY), R"({"RedeemedCoinsHistory":[]})");
}

TEST_F(GiftTest, AsksTwiceAndThenWaitsForAnotherRun) {
  const Reply good = At("2025-03-15");
  for (const Reply& bad : {Reply{.status = 500}, Reply{.body = "{}"}, Reply{.body = R"({"dateTime":"soon"})"}}) {
    EXPECT_TRUE(Launch("2025-03-15", {bad, good}).CanRedeemCoins());
    ClubeDoQuenloManager& gift = Launch("2025-03-15", {bad, bad, good});
    EXPECT_FALSE(gift.CanRedeemCoins());
    gift.RedeemMonthlyCoins(10000);
  }
  // Each of the three bad replies costs two launches of two requests: 3 x 2 x 2 = 12. The good
  // reply in third place is never fetched.
  EXPECT_EQ(server.Count(PATH), 12);
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoins(), 0);
}

}  // namespace
}  // namespace Vantor::Kelvaro
