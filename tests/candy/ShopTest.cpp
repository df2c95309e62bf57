#include "app/AppTest.h"
#include "app/economy/MoneySystem.h"
#include "engine/assets/Packages.h"
#include "games/candy/scenes/CandyPopups.h"

namespace {

using namespace Tessaro::Game;
using Vantor::Kelvaro::MoneySystem;

class ShopTest : public Vantor::Kelvaro::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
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
  popup->lifeImages.clear();
  for (int i = 0; i < 5; ++i) popup->lifeImages.push_back(Engine::Ui::Fill(popup->Object(), WHITE));
  struct Case {
    int lives;
    std::vector<float> fills;
  };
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
        p.CoinsRewarded = 200;
        p.Fill();
      });
  ASSERT_TRUE(popup);
  Engine::Store::Delete("user");
  popup->Reward();
  EXPECT_EQ(wallet.GetPlayerCoinsInt(), 440);
  EXPECT_TRUE(Engine::Store::Has("user")) << "the wallet is saved";
  EXPECT_FALSE(scene->HasPopup());
  wallet.ResetCoinsMultiplier();
}

}  // namespace
