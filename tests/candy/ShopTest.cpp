/*
 * Opens the candy game's shop and bonus popups in a bare scene and checks what they draw and what
 * they pay out. Each test sets the tuning or the wallet first, lets the popup fill itself, then
 * presses for the reward and reads the coins or the booster stock. The star bar is tested in the
 * same fixture but in a scene of its own.
 */
#include "app/AppTest.h"
#include "app/economy/MoneySystem.h"
#include "engine/assets/Packages.h"
#include "games/candy/scenes/CandyPopups.h"
#include "games/candy/scenes/ProgressBar.h"
#include "games/candy/shell/BoosterStock.h"

namespace {

using namespace Tessaro::Game;
using Vantor::Kelvaro::MoneySystem;

class ShopTest : public Vantor::Kelvaro::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Packages and scenes are made ready before the scene is shown, because the tests open their
    // popups by name.
    Engine::Packages::InstallAllLocally();
    Scenes::RegisterScenes();
    Show([&](Engine::Node root) {
      scene = &root.AddChild("Scene").Add<Tessaro::Core::BaseScene>();
      scene->canvas = Engine::Ui::Screen(root);
    });
    Loader();
  }

  Tessaro::Core::BaseScene* scene = nullptr;
};

TEST_F(ShopTest, HeartsShareTheLivesOutWithAPartHeartForTheRest) {
  Loader().gameConfig.maxLives = 10;
  Popups::BuyLivesPopup* popup = scene->OpenPopup<Popups::BuyLivesPopup>("Popups/BuyLivesPopup");
  ASSERT_TRUE(popup);
  // The popup's own hearts are replaced by five fresh ones, so the shares below do not depend on
  // its layout.
  popup->lifeImages.clear();
  for (int i = 0; i < 5; ++i) popup->lifeImages.push_back(Engine::Ui::Fill(popup->Object(), WHITE));
  struct Case {
    int lives;
    std::vector<float> fills;
  };
  // Ten lives over five hearts make 2 lives a heart: 7 lives fill three and half of the fourth.
  // Counts above the maximum, such as 12, must not fill a heart beyond 1.
  for (const Case& c : {Case{7, {1, 1, 1, 0.5f, 0}}, Case{0, {0, 0, 0, 0, 0}}, Case{12, {1, 1, 1, 1, 1}}}) {
    popup->DrawHearts(c.lives);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(popup->lifeImages[i]->fillAmount, c.fills[i]) << c.lives << " " << i;
  }
}

TEST_F(ShopTest, TheAdvertPaysItsCoinsTimesTheMultiplierSavesThemAndCloses) {
  MoneySystem& wallet = MoneySystem::Instance();
  wallet.SetCoins(40);
  wallet.SetCoinsMultiplier(2);
  auto* popup =
      scene->OpenPopup<Popups::BuyCoinsWithAdPopup>("Popups/BuyCoinsWithAdPopup", [](Popups::BuyCoinsWithAdPopup& p) {
        // The reward is set before Fill, which draws the popup from it.
        p.CoinsRewarded = 200;
        p.Fill();
      });
  ASSERT_TRUE(popup);
  // The saved profile is removed, so finding it again afterwards proves that Reward saved.
  Engine::Store::Delete("user");
  popup->Reward();
  // 40 coins held and 200 times 2 paid.
  EXPECT_EQ(wallet.GetPlayerCoinsInt(), 440);
  EXPECT_TRUE(Engine::Store::Has("user")) << "the wallet is saved";
  EXPECT_FALSE(scene->HasPopup());
  // The wallet is shared by all tests, so the multiplier must not stay behind.
  wallet.ResetCoinsMultiplier();
}

}  // namespace

namespace {

TEST_F(ShopTest, TheStarBarLightsAtEachThresholdAndStartsUnlitOnAReplay) {
  UI::ProgressBar* bar = nullptr;
  std::vector<Engine::Ref<Engine::Image>> stars;
  Show([&](Engine::Node root) {
    bar = &root.Add<UI::ProgressBar>();
    bar->progressBarImage = Engine::Ui::Fill(root, WHITE);
    Engine::Ref<UI::ProgressStar>* slots[] = {&bar->star1Image, &bar->star2Image, &bar->star3Image};
    for (auto* slot : slots) {
      const Engine::Widget<Engine::Image> star = Engine::Ui::Fill(root, WHITE);
      *slot = star.Add<UI::ProgressStar>();
      stars.push_back(star);
    }
  });
  // Draws the stars as a text, "*" for each lit one, judged by its sprite.
  const auto lit = [&] {
    std::string shown;
    for (const auto& star : stars) shown += star->sprite.key == "Candy/Menu/StarOn" ? '*' : '.';
    return shown;
  };
  bar->Fill(100, 200, 400);
  bar->UpdateProgressBar(200);
  EXPECT_EQ(lit(), "**.");
  EXPECT_FLOAT_EQ(bar->progressBarImage->fillAmount, 0.5f);
  bar->UpdateProgressBar(399);
  // The bar is the score over the third threshold, cut down to whole hundredths: 399 of 400 is
  // 0.9975 and shows 0.99, so it looks full only once the third star is reached.
  EXPECT_FLOAT_EQ(bar->progressBarImage->fillAmount, 0.99f);
  bar->Fill(100, 200, 400);
  EXPECT_EQ(lit(), "...") << "a replay starts unlit";
  bar->UpdateProgressBar(450);
  EXPECT_EQ(lit(), "***");
  bar->Fill(0, 0, 0);
  // With a third threshold of 0 there is nothing to divide by, and the fill has to stay a plain 0.
  bar->UpdateProgressBar(50);
  EXPECT_FLOAT_EQ(bar->progressBarImage->fillAmount, 0) << "no third star's score keeps the bar empty";
}

}  // namespace

namespace {

TEST_F(ShopTest, TheDailyBonusMarksTheDaysReachedAndGivesTheDaysPrize) {
  Loader().gameConfig.dailyBonus = {{.type = Common::DailyBonusType::Coins1, .amount = 20},
                                    {.type = Common::DailyBonusType::Bomb, .amount = 2},
                                    {.type = Common::DailyBonusType::Coins2, .amount = 40}};
  // Days count from 0, so 1 is the second day: the first two items are ticked and the payout is
  // the entry of 2 bombs.
  auto* popup = scene->OpenPopup<Popups::DailyBonusPopup>("Popups/DailyBonusPopup",
                                                          [](Popups::DailyBonusPopup& p) { p.SetInfo(1); });
  ASSERT_TRUE(popup);
  std::string ticks;
  for (const auto& item : popup->items) {
    // Items without an entry in the tuning are switched off and add no sign, so the length of the
    // text is the number of days shown.
    if (item->Object().IsActiveSelf()) ticks += item->tickImage->Object().IsActiveSelf() ? '+' : '-';
  }
  EXPECT_EQ(ticks, "++-") << "the second day reached, of the three days of the tuning";
  EXPECT_EQ(popup->items[1]->amountText->text, "x2");
  const int bombs = Common::BoosterStock::Amount(Common::BoosterType::Bomb);
  popup->Collect();
  EXPECT_EQ(Common::BoosterStock::Amount(Common::BoosterType::Bomb), bombs + 2);
  EXPECT_FALSE(scene->HasPopup());
}

}  // namespace
