/*
 * Plays the memory game in its real scene, mostly by tapping cards, and checks the manager's and
 * the cards' state after the frames that follow. Play brings a test to the point where every card
 * is face down and takes a tap. Pairs then reads from CardId which cards belong together, so a
 * test can match or miss on purpose whatever the deal. Turns take time, so the clock must be
 * stepped after a tap before its result can be checked.
 */
#include <map>

#include "ToyKingdomTest.h"
#include "app/tables/Scenes.h"
#include "framework/navigation/NavigatorData.h"
#include "games/toykingdom/toycity/WinDialogs.h"
#include "games/toykingdom/toycity/memory/MemoryGameCard.h"
#include "games/toykingdom/toycity/memory/MemoryGameMenuDialog.h"
#include "games/toykingdom/toycity/memory/MemoryGameSceneManager.h"

namespace Vantor::Kelvaro::Minigames::MemoryGame {
namespace {

class MemoryTest : public ToyKingdomTest {
 protected:
  void OpenGame() {
    Open(Scenes::MEMORY_GAME);
    manager = Stage::FindFirst<MemoryGameSceneManager>();
    ASSERT_TRUE(manager);
  }

  /// Opens the game and picks a level in its first menu; answers when every card can be tapped.
  void Play(int level) {
    OpenGame();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Menu()); }));
    // In the order of the level numbers, so `level` must be 0 to 3.
    const char* buttons[] = {"VeryEasyButton", "EasyButton", "NormalButton", "HardButton"};
    Step(0.5);
    Tap(Menu()->Object().Find(std::string("Panel/Row/") + buttons[level]));
    ASSERT_TRUE(StepUntil([this] { return AllTappable(); }, 10));
  }

  static Ref<MemoryGameMenuDialog> Menu() { return Stage::FindFirst<MemoryGameMenuDialog>(); }
  static Ref<MemoryGameWinDialog> WinDialog() { return Stage::FindFirst<MemoryGameWinDialog>(); }

  bool AllTappable() {
    // An empty table does not count: all_of is true for no cards, and a wait would end before the
    // deal.
    return !manager->gameCards.empty() && std::ranges::all_of(manager->gameCards, [](const auto& card) {
      return card->canClick && !card->isVisible && !card->isRotating;
    });
  }

  /// Taps the card on the screen, where the child would.
  void TapCard(const Ref<MemoryGameCard>& card) {
    // The cards lie in the world, not on the canvas, so the game's own camera gives the pixel to
    // tap.
    Tap(manager->gameCamera->WorldToScreen(card->Object().WorldPosition()));
  }
  void TurnAndWait(const Ref<MemoryGameCard>& card) {
    TapCard(card);
    // Long enough for the turn to end, which is when the card is counted and compared.
    Step(0.4);
  }

  /// The cards in pairs of one picture.
  std::vector<std::pair<Ref<MemoryGameCard>, Ref<MemoryGameCard>>> Pairs() {
    // Sorted by picture, so the order of the pairs does not hang on the deal: ids 3, 1, 3, 1 give
    // the second and fourth card first, then the first and third.
    std::map<int, std::vector<Ref<MemoryGameCard>>> byPicture;
    for (const auto& card : manager->gameCards) byPicture[card->CardId].push_back(card);
    std::vector<std::pair<Ref<MemoryGameCard>, Ref<MemoryGameCard>>> pairs;
    for (auto& [id, cards] : byPicture) pairs.emplace_back(cards.at(0), cards.at(1));
    return pairs;
  }

  void MatchEveryPair() {
    for (const auto& [first, second] : Pairs()) {
      TurnAndWait(first);
      TurnAndWait(second);
    }
  }

  Ref<MemoryGameSceneManager> manager;
};

TEST_F(MemoryTest, EachLevelDealsPairsOfDistinctPictures) {
  OpenGame();
  for (const auto& [level, cards, pictures] : {std::tuple{0, 4, 2}, {1, 6, 3}, {2, 12, 6}, {3, 24, 12}}) {
    // Each pass deals over the one before, so the old cards must be gone from the list: 6 on the
    // second pass, not 10.
    manager->StartGame(level);
    ASSERT_EQ(manager->gameCards.size(), cards);
    std::map<int, int> counts;
    for (const auto& card : manager->gameCards) ++counts[card->CardId];
    EXPECT_EQ(counts.size(), pictures);
    EXPECT_TRUE(std::ranges::all_of(counts, [](const auto& entry) { return entry.second == 2; }));
  }
  // There is no level 9, and the manager must settle on NORMAL instead of keeping level 3 from the
  // loop.
  manager->StartGame(9);
  EXPECT_EQ(manager->currentLevel, MemoryGameLevel::NORMAL);
}

TEST_F(MemoryTest, TheFirstMenuCannotBeClosedButTheDecksMenuCan) {
  OpenGame();
  // The first menu opens by itself, but only between one and two seconds after OpenGame returns.
  Step(1);
  EXPECT_FALSE(Menu());
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Menu()); }, 1));
  EXPECT_FALSE(Menu()->closeButton.IsActive());
  Menu()->OnEasyButtonPressed();
  ASSERT_TRUE(StepUntil([] { return !Menu(); }));
  manager->OnDecksButtonPressed();
  Frames(2);
  EXPECT_TRUE(Menu()->closeButton.IsActive());
}

TEST_F(MemoryTest, CardsWaitForTheirPreviewAndATurnedPairIsComparedWhenItsTurnEnds) {
  OpenGame();
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Menu()); }));
  Menu()->OnEasyButtonPressed();
  Step(1);
  // The easy level has three pairs, enough for a wrong pair and a third card of another picture.
  const auto pairs = Pairs();
  const Ref<MemoryGameCard> early = pairs[0].first;
  TapCard(early);
  EXPECT_EQ(manager->visibleCardsOnTable, 0) << "tapped during the preview";
  ASSERT_TRUE(StepUntil([this] { return AllTappable(); }, 5));

  // A wrong pair: a third card waits until one of the two is face down again.
  const auto [a, a2] = pairs[0];
  const auto [b, b2] = pairs[1];
  const Ref<MemoryGameCard> c = pairs[2].first;
  TapCard(a);
  TapCard(b);
  // The two taps take only four frames, so neither card has finished turning and no first card is
  // noted yet.
  EXPECT_TRUE(manager->IsFirstCard()) << "compared before the turns ended";
  Step(0.3);
  EXPECT_EQ(manager->visibleCardsOnTable, 2);
  TapCard(c);
  EXPECT_FALSE(c->isVisible);
  // A second tap on a card already face up must not pair it with itself, which the last check
  // would show.
  TapCard(a);
  ASSERT_TRUE(StepUntil([&] { return manager->visibleCardsOnTable < 2; }, 2));
  TurnAndWait(c);
  EXPECT_TRUE(c->isVisible);
  EXPECT_FALSE(a->isCorrect || b->isCorrect);
}

TEST_F(MemoryTest, EveryLevelIsWonAndContinueAfterTheHardestDealsItAgain) {
  PlayMusic("HomeBackgrooud");
  PlayMusic("ToyCityBackground");
  Play(0);
  EXPECT_FALSE(Plays("HomeBackgrooud") || Plays("ToyCityBackground"));
  EXPECT_TRUE(Plays(MemoryGameSceneManager::MUSIC_KEY));
  // A new deal in the middle of a game, with a card face up.
  TurnAndWait(manager->gameCards[1]);
  manager->RestartGame();
  ASSERT_TRUE(StepUntil([this] { return AllTappable(); }, 10));
  // HARD stands twice because continuing after it must deal the same level again.
  for (const MemoryGameLevel level : {MemoryGameLevel::VERY_EASY, MemoryGameLevel::EASY, MemoryGameLevel::NORMAL,
                                      MemoryGameLevel::HARD, MemoryGameLevel::HARD}) {
    ASSERT_EQ(manager->currentLevel, level);
    // A won round leaves its cards grey, so this shows that the new deal has reset their colour.
    for (const auto& card : manager->gameCards) EXPECT_EQ(card->frontSpriteRenderer->color, WHITE);
    MatchEveryPair();
    for (const auto& card : manager->gameCards) {
      EXPECT_TRUE(card->isCorrect && card->isVisible);
      EXPECT_EQ(card->frontSpriteRenderer->color, Color(0.5f, 0.5f, 0.5f, 1));
    }
    // In the second before the dialog the decks button does nothing.
    manager->OnDecksButtonPressed();
    Frames(2);
    EXPECT_FALSE(Menu());
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(WinDialog()); }, 1.5));
    EXPECT_FALSE(Plays(MemoryGameSceneManager::MUSIC_KEY));
    EXPECT_TRUE(Plays("winGameClip"));
    Step(1);
    WinDialog()->OnContinueButtonPressed();
    // No frame runs between the two presses, so the dialog is still there to take the second one
    // and must ignore it by itself.
    WinDialog()->OnHomeButtonPressed();
    EXPECT_NE(Marrek::Navigation::NavigatorData::Instance().TargetScene, Scenes::TOY_KINGDOM) << "a second press acted";
    // The dialog must be gone as well, or the next round could take the old one for its own.
    ASSERT_TRUE(StepUntil([this] { return AllTappable() && !WinDialog(); }, 10));
  }
}

TEST_F(MemoryTest, ACardTurnedBeforeANewDealIsNotTheFirstOfAPair) {
  Play(0);
  // A new deal of the same level uses the same card objects again, so this reference stays good
  // across RestartGame.
  const Ref<MemoryGameCard> card = manager->gameCards[0];
  TurnAndWait(card);
  ASSERT_EQ(manager->firstCard, card);
  manager->RestartGame();
  EXPECT_FALSE(manager->firstCard);
  ASSERT_TRUE(StepUntil([this] { return AllTappable(); }, 5));
  // Had firstCard outlived the deal, this turn would be compared with the very same card and pass
  // for a pair.
  TurnAndWait(card);
  EXPECT_FALSE(card->isCorrect) << "matched itself";
  EXPECT_EQ(manager->firstCard, card);
}

TEST_F(MemoryTest, ACardTurningAtANewDealEndsFaceDownAndTappable) {
  Play(1);
  const Ref<MemoryGameCard> card = manager->gameCards[2];
  TapCard(card);
  // Stops in the middle of the turn, so that the new deal meets a card that is still rotating.
  Step(0.1);
  ASSERT_TRUE(card->isRotating);
  manager->RestartGame();
  ASSERT_TRUE(StepUntil([this] { return AllTappable(); }, 5));
  TurnAndWait(card);
  EXPECT_TRUE(card->isVisible);
  // A count of 2 would mean that the interrupted turn was still being counted.
  EXPECT_EQ(manager->visibleCardsOnTable, 1);
}

TEST_F(MemoryTest, ADealShortOfPicturesIsRefused) {
  OpenGame();
  // Level 3 needs 12 pictures and finds 5, so no card may be shown. Level 1 needs only 3, so it
  // must still be dealt after the refusal.
  manager->sprites.resize(5);
  manager->StartGame(3);
  EXPECT_TRUE(std::ranges::none_of(manager->gameCards, [](const auto& card) { return card->isVisible; }));
  manager->StartGame(1);
  EXPECT_TRUE(StepUntil([this] { return AllTappable(); }, 6));
}

TEST_F(MemoryTest, TheBackButtonStopsTheMusicAndGoesBackToTheCity) {
  Play(0);
  Tap(Stage::Active().Root().Find("Hud/BackButton"));
  // The tap has run only two frames, so the music must stop with the press itself and not wait for
  // the next scene.
  EXPECT_FALSE(Plays(MemoryGameSceneManager::MUSIC_KEY));
  EXPECT_EQ(Marrek::Navigation::NavigatorData::Instance().TargetScene, Scenes::TOY_KINGDOM);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Minigames::MemoryGame
