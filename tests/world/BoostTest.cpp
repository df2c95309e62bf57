// The boosts: bought for coins with their values and their time, refused before any coin is spent while no avatar
// exists or one already runs, and carried on to the next scene's avatar.
#include "WorldTest.h"
#include "app/Register.h"
#include "app/economy/MoneySystem.h"
#include "framework/Register.h"
#include "framework/navigation/WorldFlags.h"
#include "world/boosts/PlayerSkills.h"
#include "world/hud/UISceneManager.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

class Boost : public WorldTest {
 protected:
  // The boosts, the coins and the load screen lock are static or shared, so each test starts by
  // ending any boost, emptying the purse and clearing the lock. With a balance of 0, the sums the
  // tests expect are exact.
  void SetUp() override {
    WorldTest::SetUp();
    Marrek::Register();
    Kelvaro::Register();
    PlayerSkillsControll::EndRun();
    Marrek::Navigation::WorldFlags::isLoadScreenLocked = false;
    MoneySystem& money = MoneySystem::Instance();
    money.SpendCoins(money.GetPlayerCoins());
    hud = Node::Create("Hud");
    hud.Add<UISceneManager>();
    auto& panel = hud.AddChild("Panel").Add<PlayerSkillsPanel>();
    for (const char* name : {"Jump", "Speed"}) {
      const Node button = panel.Object().AddChild(name);
      auto& ui = button.Add<PlayerSkillUI>();
      ui._salesPanel = button.AddChild("Sale");
      ui._activeFeedback = button.AddChild("Active");
      ui._timeFeedback = button.AddChild("Fill").Add<Image>();
      (std::string_view(name) == "Jump" ? panel._jumpUI : panel._speedUI) = ui;
    }
    Frames();
  }
  // A boost left running would go on into the next test, so it is ended here too.
  void TearDown() override {
    PlayerSkillsControll::EndRun();
    if (hud) DestroyNow(hud);
    WorldTest::TearDown();
  }
  // Valid only while a panel exists. The display rebuilt in the next-scene test has none, so that
  // test reads the avatar's speed instead.
  static PlayerSkillsPanel& Panel() { return *PlayerSkillsPanel::Instance; }
  static float Coins() { return MoneySystem::Instance().GetPlayerCoins(); }

  Node hud;
};

TEST_F(Boost, TheSuperJumpCostsItsPriceAndEndsAfterItsTime) {
  NetworkCharacterControllerCustom& cc = *SpawnOffline()._cc;
  Frames(2);
  MoneySystem::Instance().AddCoins(PlayerSkillsPanel::DonutCost);
  Panel().ClickBuyDonut();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(cc.JumpImpulse, 1);
  EXPECT_EQ(cc.JumpHeight, 30);
  EXPECT_TRUE(Panel()._jumpUI->_activeFeedback.IsActiveSelf());
  EXPECT_FALSE(Panel()._jumpUI->_salesPanel.IsActiveSelf());
  Step(10);
  // 10 of 20 s leaves the image half filled, whether it fills or drains.
  EXPECT_NEAR(Panel()._jumpUI->_timeFeedback->fillAmount, 0.5f, 0.02f);
  Step(9.8);
  EXPECT_TRUE(PlayerSkillsControll::IsJumpActive()) << "about 20 s";
  // 10 + 9.8 = 19.8 s was still inside the boost; 20.2 s is past it.
  Step(0.4);
  EXPECT_FALSE(PlayerSkillsControll::IsJumpActive());
  EXPECT_EQ(cc.JumpImpulse, 25);
  EXPECT_EQ(cc.JumpHeight, 6.5f);
  EXPECT_FALSE(Panel()._jumpUI->_activeFeedback.IsActiveSelf());
}

TEST_F(Boost, APurchaseIsRefusedBeforeAnyCoinIsSpent) {
  MoneySystem::Instance().AddCoins(1000);
  // No avatar yet: its handles do not exist.
  Panel().ClickBuyDonut();
  Panel().ClickBuySoda();
  EXPECT_EQ(Coins(), 1000);
  EXPECT_FALSE(PlayerSkillsControll::IsJumpActive() || PlayerSkillsControll::IsSpeedctive());

  NetworkCharacterControllerCustom& cc = *SpawnOffline()._cc;
  Frames(2);
  Panel().ClickBuySoda();
  Panel().ClickBuyDonut();
  // 1000 - 700 = 300 for the two, 150 each.
  EXPECT_EQ(Coins(), 700) << "both run at once";
  EXPECT_EQ(cc.MaxSpeed, 75);
  Panel().ClickBuySoda();
  EXPECT_EQ(Coins(), 700) << "a running boost is not sold again";
  // Spends 700 - 149 = 551, which leaves one coin less than the price. The speed boost is then
  // ended by hand, so that the refusal can come only from the price and not from a boost still
  // running.
  MoneySystem::Instance().SpendCoins(Coins() - 149);
  PlayerSkillsControll::SetSpeedSkill(false);
  Panel().ClickBuySoda();
  EXPECT_EQ(Coins(), 149) << "too few coins";
  EXPECT_FALSE(PlayerSkillsControll::IsSpeedctive());
}

TEST_F(Boost, ARunningBoostGoesOnInTheNextScene) {
  SpawnOffline();
  Frames(2);
  MoneySystem::Instance().AddCoins(150);
  Panel().ClickBuySoda();
  Step(5);
  // Leaving: the transition screen holds the time; then the next scene's avatar and display.
  Marrek::Navigation::WorldFlags::isLoadScreenLocked = true;
  DestroyNow(hud);
  DestroyNow(root);
  // These 3 s must not count. The boost has used 5 s, so 15 remain for the next scene; had the 3 s
  // counted, it would be over before the check after 14.5 s.
  Step(3);
  Marrek::Navigation::WorldFlags::isLoadScreenLocked = false;
  NetworkCharacterControllerCustom& cc = *SpawnOffline()._cc;
  Frames(2);
  EXPECT_EQ(cc.MaxSpeed, 50) << "until the display comes";
  hud = Node::Create("Hud");
  hud.Add<UISceneManager>();
  Frames(2);
  // The running boost is put on the new avatar once a UISceneManager exists; the avatar alone
  // keeps its normal 50.
  EXPECT_EQ(cc.MaxSpeed, 75);
  Step(14.5);
  EXPECT_TRUE(PlayerSkillsControll::IsSpeedctive());
  // 5 + 14.5 + 1 = 20.5 s of counted time, past the boost's 20.
  Step(1);
  EXPECT_FALSE(PlayerSkillsControll::IsSpeedctive());
  EXPECT_EQ(cc.MaxSpeed, 50);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
