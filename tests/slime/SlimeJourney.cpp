// The runner as a child plays it, through the whole app.
#include <gtest/gtest.h>

#include "app/profile/ApplicationData.h"
#include "framework/storage/User.h"
#include "support/ReturningChild.h"

namespace {

using namespace Testing;

constexpr char SELECT[] = "BubbleSlime_CharacterSelect";

// Drives the app from outside through the Driver: tests tap by name or text, wait for what a Look
// shows or plays, and read the saved user to check what was kept. The app does not exist until
// Open or emplace has run, so that has to come first in each test.
class SlimeJourney : public testing::Test {
 protected:
  void Open(int coins) { app.emplace(ReturningChild(coins, {.start = SELECT})); }

  // Decodes the user that the app has stored, not what it shows, so a value found here has really
  // been saved. A missing user or profile throws and fails the test.
  Vantor::Kelvaro::Profile Stored() {
    const auto user = Vantor::Marrek::Entities::User::FromJson(app->Stored("user").value());
    return Vantor::Kelvaro::ApplicationData::FromJson(user->applicationSpecificDataJson())->profile.value();
  }
  int Coins() { return Stored().wallet->GetCurrency("standardCoin").Funds; }
  int HighScore() { return Stored().slimeBubbleData->highScore; }
  float Multiplier() { return Stored().slimeBubbleData->coinsMultiplier; }

  /// The numbers of the display: coins above, points below.
  int ShownCoins() { return NumberAt(54); }
  int ShownScore() { return NumberAt(126); }
  // Takes the first text in the left 240 units whose centre is less than 30 from the given height.
  // The counters at 54 and 126 lie 72 apart, so their bands, 24 to 84 and 96 to 156, cannot be
  // confused. A text there that does not start with a number makes stoi throw.
  int NumberAt(float y) {
    for (const Look::Text& text : app->See().texts) {
      if (text.box.max.x < 240 && std::abs(text.box.Center().y - y) < 30) return std::stoi(text.text);
    }
    throw std::runtime_error("No number at that height");
  }

  /// Does nothing until the bubble bursts.
  void Lose() {
    app->WaitUntil(
        "the burst", [](const Look& look) { return look.Plays("slime_gameover"); }, 60);
  }

  void WatchAdvert() {
    app->Tap("WatchAdButton");
    // The advert has to be seen open first. Without this wait, the next one would find no overlay
    // yet and pass at once.
    app->WaitUntil("the advert", [](const Look& look) { return look.overlay == "advert"; });
    app->WaitUntil("its end", [](const Look& look) { return look.overlay.empty(); });
  }

  void StartWithTurbo() {
    app->Tap("TurboButton");
    WatchAdvert();
    app->WaitFor("PauseButton");
    EXPECT_TRUE(app->See().Shows("x3"));
  }

  // Optional, because tests start the app with different coins and on different screens.
  std::optional<Driver> app;
};

// The first purchase takes 139 - 79 = 60 coins. The 79 left are too few for the next character, so
// that tap must neither charge nor add an ID.
TEST_F(SlimeJourney, BuyingACharacter) {
  Open(139);
  app->Tap("RightButton");
  app->WaitForText("Veltrano Rosa");
  EXPECT_FALSE(app->See().Find("StartButton"));
  app->Tap("BuyButton");
  app->WaitFor("StartButton");
  EXPECT_TRUE(app->See().Shows("79"));

  // Dragging to the left moves on to the next character, as RightButton does.
  app->Drag({800, 320}, {560, 320});
  app->WaitForText("Veltrano Verde");
  app->Tap("BuyButton");
  app->WaitForText("Falta ");
  EXPECT_EQ(Coins(), 79);
  EXPECT_EQ(*Stored().slimeBubbleData->purchasedCharacterIDs, std::vector<std::string>{"char_veltrano_rosa"});

  for (int cell = 0; cell < 6; ++cell) app->Tap("RightButton");
  app->WaitForText("Surpresa!");
  app->Tap("StartButton");
  app->WaitFor("PauseButton");
}

TEST_F(SlimeJourney, ATurboTriplesTheFirstBonusAndAContinuedRunPaysASecond) {
  Open(0);
  StartWithTurbo();
  Lose();
  // Both are read at the burst, before the bonus is paid. The wallet began at 0, so it holds just
  // the coins picked up in the run.
  const int firstScore = ShownScore(), picked = Coins();
  // Below 10 points the bonus would be 0, and the checks of it would prove nothing.
  ASSERT_GE(firstScore, 10);
  EXPECT_EQ(HighScore(), firstScore);
  app->WaitForText("Novo recorde!");
  // The division drops the remainder before the bonus is tripled: 27 points give 2 * 3 = 6, not 81
  // / 10 = 8.
  EXPECT_EQ(Coins(), picked + firstScore / 10 * 3);

  WatchAdvert();
  app->WaitFor("PauseButton");
  EXPECT_EQ(ShownScore(), firstScore);
  Lose();
  const int finalScore = ShownScore(), before = Coins();
  EXPECT_GT(finalScore, firstScore);
  app->WaitFor("Jogar de novo");
  // The advert is offered once in a run, so the continued run ends without it.
  EXPECT_FALSE(app->See().Find("WatchAdButton"));
  // The second bonus is counted from the whole score, including the points from before the advert,
  // but without the turbo: 34 points add 3.
  EXPECT_EQ(Coins(), before + finalScore / 10);
  EXPECT_EQ(HighScore(), finalScore);
  EXPECT_EQ(Multiplier(), 1);

  // A new run starts from 0 and has its own offer again.
  app->Tap("Jogar de novo");
  app->WaitFor("LeftButton");
  EXPECT_EQ(ShownScore(), 0);
  Lose();
  app->WaitFor("WatchAdButton");
}

TEST_F(SlimeJourney, ClosingAnAdvertEarlyEndsTheOffer) {
  // Closes the advert while it is still showing, where WatchAdvert waits for its end.
  const auto closeAdvert = [this] {
    app->Tap("WatchAdButton");
    app->WaitUntil("the advert", [](const Look& look) { return look.overlay == "advert"; });
    app->Tap("CloseButton");
  };
  Open(0);
  app->Tap("TurboButton");
  closeAdvert();
  app->WaitFor("StartButton");
  // The turbo offer is gone, yet the run can still be started without it. Once a run has been
  // played and left, the offer is back.
  EXPECT_FALSE(app->See().Find("TurboButton"));

  app->Tap("StartButton");
  Lose();
  closeAdvert();
  app->Tap("HomeButton");
  app->WaitFor("TurboButton");
}

TEST_F(SlimeJourney, PausingRestartingAndQuitting) {
  Open(100);
  StartWithTurbo();
  app->Tap("StarButton");
  // The star costs 30 of the 100 coins. The same 70 must still be there after the restart, which
  // does not give the price back.
  EXPECT_EQ(ShownCoins(), 70);
  EXPECT_TRUE(app->See().Plays("slime_invincible"));
  app->Press("back");
  app->WaitForText("Pausa");
  const int score = ShownScore();
  // The score must stand still during the pause, and move again within 1 after resuming.
  app->Step(3);
  EXPECT_EQ(ShownScore(), score);
  app->Tap("PlayButton");
  app->Step(1);
  EXPECT_GT(ShownScore(), score);

  app->Tap("PauseButton");
  app->Tap("ReplayButton");
  app->Tap("Recomeçar");
  app->WaitForText("Já!");
  EXPECT_TRUE(app->See().Plays("slime_run"));
  // Restarting ends the turbo, although the run it was bought for was not finished.
  EXPECT_EQ(Multiplier(), 1);
  EXPECT_EQ(ShownCoins(), 70);

  app->WaitFor("PauseButton");
  app->Press("back");
  app->Tap("HomeButton");
  // Staying has to lead back to the pause menu, or the second tap on HomeButton would find
  // nothing.
  app->Tap("Ficar");
  app->Tap("HomeButton");
  app->Tap("Sair");
  const Look look = app->WaitForScene(SELECT);
  // A single scene means that the run was unloaded and not left behind the menu.
  EXPECT_EQ(look.scenes.size(), 1u);
  EXPECT_TRUE(look.Plays("slime_menu"));

  app->Press("back");
  app->WaitForText("Sair do jogo");
  app->Tap("Sair");
  EXPECT_FALSE(app->WaitForScene("HomeScene").Plays("slime_menu"));
}

TEST_F(SlimeJourney, FromTheHubThroughARunAndBackToTheSameIsland) {
  app.emplace(ReturningChild(20));
  app->WaitForScene("HomeScene");
  app->Tap("Jogos");
  app->WaitFor("BubbleSlimeIsland");
  app->Drag({900, 360}, {400, 360});
  app->WaitForText("Ilha do Slime");
  // The game is not on the device yet: the first tap fetches it, the second opens it.
  app->Tap("BubbleSlimeIsland");
  app->WaitForText("%");
  app->WaitUntil(
      "the download's end", [](const Look& look) { return !look.Shows("%"); }, 120);
  app->Tap("BubbleSlimeIsland");
  app->WaitForScene("BubbleSlime_Intro");
  app->WaitForScene(SELECT);
  app->Tap("StartButton");
  Lose();
  // The counters still show the run: the coins picked are in the wallet already.
  const int score = ShownScore(), picked = ShownCoins();
  EXPECT_EQ(Coins(), picked);
  app->WaitFor("HomeButton");
  // No turbo was taken, so the bonus is one coin for every full ten points. HomeButton appears
  // once it has been paid.
  const int coins = picked + score / 10;
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(HighScore(), score);
  app->Tap("HomeButton");
  app->WaitForScene(SELECT);
  EXPECT_TRUE(app->See().Shows(std::to_string(coins)));
  app->Press("back");
  app->Tap("Sair");
  app->WaitForScene("HomeScene");
  app->WaitForText("Ilha do Slime");
  // The hub must reopen on the islands, at the one the game was entered from, with the new balance
  // shown.
  EXPECT_TRUE(app->See().HasScene("IslandsScene"));
  EXPECT_TRUE(app->See().Shows(std::to_string(coins)));
  EXPECT_EQ(Coins(), coins);

  // After a restart the values can come from storage alone.
  app->Restart();
  app->WaitForScene("HomeScene");
  EXPECT_EQ(HighScore(), score);
  EXPECT_EQ(Coins(), coins);
}

}  // namespace
