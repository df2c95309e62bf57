// The rules of a run: pauses, power-ups, pick-ups, regions and the bonus.
#include "SlimeTest.h"
#include "app/profile/ApplicationData.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "framework/ui/kit/VNButton.h"
#include "games/runner/slime/data/Tags.h"
#include "games/runner/slime/menu/CharacterSelectController.h"
#include "games/runner/slime/powerups/PowerUpProvider.h"
#include "games/runner/slime/powerups/PowerUpShop.h"
#include "games/runner/slime/run/GameParameters.h"
#include "games/runner/slime/run/GameTime.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

bool Plays(const char* key) { return Marrek::Sound::SoundManager::Instance().IsPlaying(key); }
// The result of FindFirst is dereferenced without a check, so a run's scene with a shop in it must
// be open before the call.
PowerUpShop& Shop() { return *Stage::FindFirst<PowerUpShop>(); }

// Back toggles the pause, so the first two presses pause and resume inside the invincibility. The
// hit that follows must still be harmless: resuming must not clear the invincibility along with
// the pause.
TEST_F(SlimeTest, PauseAndInvincibilityAreTwoConditions) {
  StartEmptyRun();
  game().OnUnkillablePowerUpHit();
  Press(Key::Back);
  Press(Key::Back);
  game().OnObstacleHit();
  EXPECT_TRUE(game().IsGameRunning());

  // This pause outlasts the invincibility by 1. Its end must not resume the run, add points or
  // bring back the run's music, and a hit during the pause must change nothing.
  Press(Key::Back);
  const int score = screen().GetScore();
  Step(GameParameters::unkillablePowerUpDuration + 1);
  game().OnObstacleHit();
  EXPECT_TRUE(game().IsGamePaused());
  EXPECT_EQ(screen().GetScore(), score);
  EXPECT_FALSE(Plays("GAMEPLAY_BGM"));

  // After resuming, the music plays and the next hit loses the run, which shows that the
  // invincibility ran out during the pause instead of being kept for later.
  Press(Key::Back);
  EXPECT_TRUE(Plays("GAMEPLAY_BGM"));
  game().OnObstacleHit();
  EXPECT_TRUE(game().IsGameLose());
}

// The second power-up comes 1 before the first would end. At length - 0.1 after the second, the
// first one's end has long passed, and it must not have switched off the invincibility that the
// second prolonged.
TEST_F(SlimeTest, TheLastOfTwoInvincibilitiesEndsThemAndAGraceFollows) {
  StartEmptyRun();
  const float length = GameParameters::unkillablePowerUpDuration;
  game().OnUnkillablePowerUpHit();
  Step(length - 1);
  game().OnUnkillablePowerUpHit();
  Step(length - 0.1);
  EXPECT_TRUE(game().isUnkillable);
  EXPECT_TRUE(Plays("UNKILLABLE_POWERUP_BGM"));

  // This passes the second end by 0.1. The flag is down from here, yet the bubble must survive a
  // little longer.
  Step(0.2);
  EXPECT_FALSE(game().isUnkillable);
  // The hazard is put on the bubble during the grace and stays there. The later burst therefore
  // shows that a contact begun under protection still counts once the protection is over.
  const Node hazard = Node::Create("Hazard").SetPosition(BubblePosition()).SetLayer(Layers::HAZARD);
  hazard.Add<CircleCollider2D>().isTrigger = true;
  hazard.Add<PlayerKiller>();
  // Counted from the end of the invincibility, the run must still go on at 0.1 + 1.7 = 1.8 and be
  // over at 2.2, so the grace has to end between the two.
  Step(1.7);
  EXPECT_TRUE(game().IsGameRunning());
  Step(0.4);
  EXPECT_TRUE(game().IsGameOver());
}

TEST_F(SlimeTest, APickUpPaysOnceAndNeverToABurstBubble) {
  StartEmptyRun();
  money().SetCoinsMultiplier(3);
  const auto drop = [] { return PowerUpProvider::Instance->coinTemplates.front().MakeAt({}, {BubblePosition(), 0}); };
  const Node cluster = drop();
  // The coins are counted before any time passes, because the cluster loses its children as they
  // are picked up. A cluster of 5 would have to show 15 with the multiplier of 3.
  const int coins = cluster.ChildCount();
  Step(1);
  EXPECT_EQ(cluster.ChildCount(), 0);
  EXPECT_EQ(screen().coinsText->text, std::to_string(3 * coins));

  // The burst gets two frames to take effect before the second cluster is dropped on the same
  // spot. The balance must then stay at what the first cluster paid.
  screen().KillPlayer();
  Frames(2);
  drop();
  Step(1);
  EXPECT_EQ(money().GetPlayerCoins(), 3 * coins);
}

// The price, the cooldown and the end of the run each have to block a purchase by themselves, so
// they are tried in turn, and the balance tells whether a tap bought something.
TEST_F(SlimeTest, TheShopSellsASlowDownAndItsButtonStaysLockedAfterALoss) {
  StartEmptyRun();
  const PowerUpItem item = Shop().SlowdownPowerUp;
  Button& button = item.PowerUpButton->GetButtonComponent();
  // One coin short of the price, the tap must leave the balance alone.
  money().SetCoins(item.Price - 1);
  Tap(button.Object());
  EXPECT_EQ(money().GetPlayerCoins(), item.Price - 1);

  // There is money for three, but the second tap falls into the cooldown. One price is taken and
  // two remain.
  money().SetCoins(3 * item.Price);
  Tap(button.Object());
  Tap(button.Object());
  EXPECT_EQ(screen().coinsText->text, std::to_string(2 * item.Price));
  Step(21.5);
  EXPECT_FLOAT_EQ(GameTime::Instance->time, 0.5f);
  // With the 21.5 before it, this comes to 1 before the end of the cooldown. The speed must be
  // back to 1 by then, so the slowdown ends before its button is free again.
  Step(item.PowerUpButton->CoolDownTime - 22.5);
  EXPECT_NEAR(GameTime::Instance->time, 1, 0.01);

  screen().KillPlayer();
  // This goes 0.5 past the cooldown. The empty indicator rules the cooldown out as the reason why
  // the next tap buys nothing, which leaves the lost run.
  Step(1.5);
  EXPECT_EQ(item.PowerUpButton->CoolDownIndicator->fillAmount, 0);
  Tap(button.Object());
  EXPECT_EQ(money().GetPlayerCoins(), 2 * item.Price);
}

TEST_F(SlimeTest, EveryFourteenthPickUpOfARunIsTheNextPowerUp) {
  StartEmptyRun();
  PowerUpProvider& provider = *PowerUpProvider::Instance;
  // Asks for the given number of pick-ups and notes the place and name of those that are not
  // coins. Names containing "Coin" are taken for coin clusters, so a power-up with that word in
  // its name would be missed here.
  const auto powerUpsAmong = [&](int requests) {
    std::vector<std::string> found;
    for (int request = 1; request <= requests; ++request) {
      const std::string name = provider.GetPowerUp().name;
      if (name.find("Coin") == std::string::npos) found.push_back(fmt::format("{} {}", request, name));
    }
    return found;
  };
  EXPECT_THAT(powerUpsAmong(45), ElementsAre("14 Festival", "28 Invincible", "42 Festival"));
  // A new run restarts the count but not the order of the power-ups. If the count went on from 45,
  // the next one would come at 56, the 11th request here instead of the 14th. After the Festival
  // at 42 it is the turn of Invincible.
  game().onStartGameEvent.Emit();
  EXPECT_THAT(powerUpsAmong(20), ElementsAre("14 Invincible"));
}

TEST_F(SlimeTest, AFestivalFillsEveryLaneUntilItsTimeIsUp) {
  StartEmptyRun();
  PowerUpProvider& provider = *PowerUpProvider::Instance;
  // Makes one row and returns how far its coin clusters lie above the provider's middle, in whole
  // units. The template is replaced by an empty one with a known name, so that the clusters can be
  // told from the row's other children. A multiset keeps duplicates, so two clusters in one lane
  // would fail the comparison.
  const auto clusterHeights = [&](const std::string& name) {
    provider.coinTemplates = {{name, [](Node) {}}};
    const Node row = spawner().obstacles.front().obstacle.MakeAt({}, {0, 9, 0});
    Frames();
    std::multiset<long> heights;
    for (const Node child : row.Children()) {
      if (child.Name() == name)
        heights.insert(std::lround(child.WorldPosition().y - provider.middle.WorldPosition().y));
    }
    return heights;
  };
  // The provider has to treat the name "SuperCoinCluster" differently: even during the festival a
  // row gets one of them, at the middle, where other clusters fill three heights.
  game().OnCoinFestPowerUpHit();
  EXPECT_THAT(clusterHeights("Coins"), ElementsAre(0, 2, 4));
  EXPECT_THAT(clusterHeights("SuperCoinCluster"), ElementsAre(0));
  Step(GameParameters::coinFestDuration);
  EXPECT_LE(clusterHeights("Coins").size(), 1u);
}

TEST_F(SlimeTest, RowsAreDrawnByWeightAndNeverTwiceRunning) {
  ObstacleSpawner draw;
  // The odds add up to 100. The entry with 0 must not be drawn at all, and its name would show up
  // in the pairs if it were.
  draw.obstacles = {{{"A"}, 50}, {{"Never"}, 0}, {{"B"}, 30}, {{"C"}, 20}};
  draw.SetTotalOdds();
  std::map<std::string, float> pairs;
  std::string last = draw.GetObstacle()->name;
  for (int i = 0; i < 5000; ++i) {
    const std::string next = draw.GetObstacle()->name;
    // std::exchange returns the previous row and stores the new one, so the key is previous plus
    // next, such as "AB" for B after A.
    ++pairs[std::exchange(last, next) + next];
  }
  // Three rows that can be drawn, without repeats, give AB, AC, BA, BC, CA and CB. After A, only B
  // with 30 and C with 20 remain, so B should follow in 30 / 50 = 0.6 of the cases.
  EXPECT_EQ(pairs.size(), 6u);
  EXPECT_NEAR(pairs["AB"] / (pairs["AB"] + pairs["AC"]), 0.6, 0.04);
}

TEST_F(SlimeTest, TheRegionChangesEveryFiftyPointsInACycle) {
  StartEmptyRun();
  // The rounds end at 50, 100 and 150 points. The run starts in region 0, so the third change has
  // to lead back to it.
  for (const int region : {1, 2, 0}) {
    for (int point = 0; point < 50; ++point) screen().OnScore();
    // The background needs this time to arrive at the new colour. The row below is made after the
    // change, because it is a new row that must wear the region's trunk.
    Step(1.1);
    const RegionData& expected = game().WorldData.Regions[region];
    EXPECT_THAT(*game().mainCamera->background, Testing::LooksLike(expected.WaterfallColor));
    const Node row = spawner().obstacles.front().obstacle.MakeAt({}, {0, 9, 0});
    EXPECT_EQ(row.GetInChildren<SpriteRenderer>()->sprite.key, expected.TrunkVariation().key);
  }
}

TEST_F(SlimeTest, WithNoAdvertALossPaysOneBonusAndOnlyABetterScoreIsARecord) {
  StartEmptyRun();
  money().SetCoinsMultiplier(3);
  for (const int run : {1, 2}) {
    // The score is compared for equality, so the condition has to be checked often enough not to
    // step over 37.
    ASSERT_TRUE(StepUntil([] { return game().IsGameRunning() && screen().GetScore() == 37; }));
    screen().KillPlayer();
    // The high score has to be stored right after the burst, before the count on the finish screen
    // is done.
    Step(0.1);
    EXPECT_EQ(screen().GetHighScore(), 37);
    Step(4.2);
    EXPECT_TRUE(Plays("SCORE_A_LOT"));
    // While the points are being counted the sound plays and the button is locked. Both must have
    // changed 2 later.
    const Ref<Button> again = screen().hubButtons.buttons.back();
    EXPECT_FALSE(again->IsInteractable());
    Step(2);
    EXPECT_FALSE(Plays("SCORE_A_LOT"));
    EXPECT_EQ(screen().finishScoreText->text, "37");
    // Each loss adds 3 coins: 3 after the first run and 6 after the second. A bonus paid twice
    // would already show 6 after the first.
    EXPECT_EQ(screen().finishCoinsText->text, std::to_string(3 * run));
    EXPECT_EQ(money().GetPlayerCoins(), 3 * run);
    // The second run reaches 37 again, which equals the record and so must not be announced.
    EXPECT_EQ(screen().newHighscoreText.IsActive(), run == 1);
    // This tap starts the second round. If the button were still locked, the wait at the top of
    // the loop would fail.
    Tap(again->Object());
  }
}

TEST_F(SlimeTest, GoingBackToTheMenuEndsATurboForGood) {
  StartEmptyRun();
  money().SetCoinsMultiplier(3);
  money().AddCoins(1);
  screen().OnClickBack();
  // Leaving takes several frames. Find gives an empty scene until the menu is there, and the
  // multiplier is not read before that.
  ASSERT_TRUE(StepUntil([] { return Stage::Find(Scenes::BUBBLE_SLIME_CHAR_SELECT) != Scene(); }));
  ApplicationData::Erase();
  EXPECT_EQ(CurrentProfile().slimeBubbleData->coinsMultiplier, 1);
}

TEST_F(SlimeTest, TheRandomPickTakesOnlyOwnedCharactersOrElseTheFirst) {
  std::vector<CharacterData> cast{{.ID = "a"}, {.ID = "b"}, {.ID = "c"}, {.ID = "d"}};
  EXPECT_EQ(CharacterSelectController::PickOwned(cast), 0);
  cast[1].isFree = true;
  cast[3].Purchase();
  // With even odds, the chance that 50 draws miss one of the two owned characters is 2 / 2^50. The
  // set also shows that nothing else was picked.
  std::set<int> picked;
  for (int i = 0; i < 50; ++i) picked.insert(CharacterSelectController::PickOwned(cast));
  EXPECT_THAT(picked, ElementsAre(1, 3));
}

TEST_F(SlimeTest, TheCatalogueIsValidAndAFaultyOneIsReported) {
  const std::vector<CharacterData> cast = CharacterDataCollection::Load().CharactersData;
  EXPECT_TRUE(CharacterDataCollection::ValidateIDS(cast));
  for (const CharacterData& character : cast) EXPECT_TRUE(character.PlayerSprite());

  EXPECT_FALSE(CharacterDataCollection::ValidateIDS({{"Ana", ""}, {"Bia", "x"}, {"Caio", "x"}}));
  EXPECT_FALSE(CharacterDataCollection::ValidateIDS({{"Bia", "x"}, {"Caio", "x"}}));
  // Exactly two errors are expected, one for each faulty list and in the order of the calls. The
  // real catalogue must therefore have logged none, and the first list gives a single entry
  // although it has both an empty and a repeated ID.
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Without ID: \n *************** 1 "),
                                             HasSubstr("- Character: Bia => x\n- Character: Caio => x")));
}

TEST_F(SlimeTest, CoinSoundsTakeElevenKeysInTurnAndTheScoreSoundFollowsThePoints) {
  StartEmptyRun();
  // No time passes between the calls, so the first sound is still playing when the tenth starts.
  // The number wraps after 10, which makes the eleventh call play COIN0.
  for (int coin = 1; coin <= 10; ++coin) game().PlayCoinSound();
  EXPECT_TRUE(Plays("COIN1") && Plays("COIN10"));
  EXPECT_FALSE(Plays("COIN0"));
  game().PlayCoinSound();
  EXPECT_TRUE(Plays("COIN0"));

  const std::vector<std::pair<int, const char*>> scores{
      {0, "SCORE_FEW"}, {10, "SCORE_FEW"}, {11, "SCORE_MANY"}, {20, "SCORE_MANY"}, {21, "SCORE_A_LOT"}};
  for (const auto& [points, key] : scores) {
    game().PlayScoreSound(points);
    game().PlayScoreSound(0);  // Taken only once until it stops.
    for (const char* other : {"SCORE_FEW", "SCORE_MANY", "SCORE_A_LOT"}) {
      // The key is wrapped in a std::string so that the characters are compared and not the two
      // pointers.
      EXPECT_EQ(Plays(other), other == std::string(key)) << points << " " << other;
    }
    game().StopScoreSound();
    EXPECT_FALSE(Plays(key));
  }
}

/// Leaving is the answer that acts: red and on the right. Staying changes nothing: violet and on the left.
void ExpectLeavingToBeTheRedAnswer() {
  // A failed ASSERT leaves this helper only, and the calling test goes on.
  const auto alert = Stage::FindFirst<Marrek::BaseUI::AlertDialog>();
  ASSERT_TRUE(alert);
  // Staying is the dialog's positive button and leaving its negative one, so the handlers for
  // leaving belong on the negative side.
  const auto& stay = *alert->dialogComponents.positiveButton;
  const auto& leave = *alert->dialogComponents.negativeButton;
  EXPECT_EQ(stay.text, "Ficar");
  EXPECT_EQ(leave.text, "Sair");
  // Comparing red with blue tests the hue and leaves the exact shade open.
  EXPECT_GT(leave.refBG->color.r, leave.refBG->color.b);
  EXPECT_GT(stay.refBG->color.b, stay.refBG->color.r);
  EXPECT_LT(stay.Object().WorldPosition().x, leave.Object().WorldPosition().x);
}

TEST_F(SlimeTest, AQuestionOverThePauseMenuDimsTheRunOnceAndLeavingIsItsRedAnswer) {
  StartEmptyRun();
  screen().OnClickPause();
  Step(1);
  // A spot of the bank that neither panel covers.
  const Vec2 bank = Screen::Size() * Vec2(0.02f, 0.6f);
  // The colour is sampled after the pause menu has had time to open. Each later sample must match
  // it: a second layer of dimming would make the bank darker, and a lost one brighter.
  const Color paused = ColorAt(bank);
  for (const auto ask : {&CanvasManager::OnClickQuit, &CanvasManager::OnClickRestart}) {
    (screen().*ask)();
    Step(1);
    EXPECT_THAT(ColorAt(bank), Testing::LooksLike(paused));
    EXPECT_FALSE(screen().PauseMenuPanel.IsActiveSelf());
    // Back must not resume the run from under the question. The dialog has to survive it too,
    // because its close button is tapped below.
    Press(Key::Back);
    Step(1);
    EXPECT_TRUE(game().IsGamePaused());
    EXPECT_THAT(ColorAt(bank), Testing::LooksLike(paused));
    // The helper expects the words of the question about leaving, so it is not used for the
    // restart.
    if (ask == &CanvasManager::OnClickQuit) ExpectLeavingToBeTheRedAnswer();
    Tap(Stage::FindFirst<Marrek::BaseUI::AlertDialog>()->dialogComponents.closeButton->Object());
    Step(1);
    EXPECT_THAT(ColorAt(bank), Testing::LooksLike(paused));
    EXPECT_TRUE(screen().PauseMenuPanel.IsActiveSelf());
  }

  Stage::Load(Scenes::BUBBLE_SLIME_CHAR_SELECT);
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::FindFirst<CharacterSelectController>()); }));
  Step(1);
  Stage::FindFirst<CharacterSelectController>()->OnClickBackButton();
  Step(1);
  ExpectLeavingToBeTheRedAnswer();
}

}  // namespace
}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
