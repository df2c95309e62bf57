// What must not happen twice, too late or with stale values.
#include "JumpTest.h"
#include "engine/physics2d/Body2D.h"
#include "framework/ui/speech/SpeechBubbles.h"
#include "games/runner/jump/flow/GameManager.h"
#include "games/runner/jump/map/MapSceneManager.h"
#include "games/runner/jump/pieces/Machines.h"
#include "games/runner/jump/pieces/Platforms.h"
#include "games/runner/jump/pieces/Triggers.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
namespace {

using Marrek::Speech::Scripts::SpeechController;

// The character's collider, handed straight to a piece's handler so that a touch needs no
// movement. A level must be open, for `Instance` is followed unchecked.
Collider2D& Body() { return *PlayerController::Instance->Object().Get<Collider2D>(); }

// The second touch falls within the collect animation, while the chest still exists. Wallet, chest
// count and coin count must each show a single payment.
TEST_F(JumpTest, AChestPaysOnceThoughTouchedAgainBeforeItIsGone) {
  ASSERT_TRUE(game->Open(1));
  const Ref<Chest> chest = Stage::FindFirst<Chest>();
  // Read ahead of the touches: the wallet is about to change, and the chest is gone by the time
  // its value is compared.
  const int before = Coins(), value = chest->chestValue;
  chest->OnTriggerEnter(Body());
  Step(0.2);
  ASSERT_TRUE(chest) << "the collect animation is still playing";
  chest->OnTriggerEnter(Body());
  Step(1.5);
  EXPECT_FALSE(chest);
  EXPECT_EQ(Coins(), before + value);
  EXPECT_EQ(manager().collectedChests, 1);
  EXPECT_EQ(manager().collectedCoins, value);
}

// The label is compared at rest, during the count and after it, then once more for coins that no
// piece of the level paid.
TEST_F(JumpTest, TheCoinCounterFollowsEveryPaymentIntoTheWallet) {
  ASSERT_TRUE(game->Open(1));
  const Label& counter = *manager().coinCountTM;
  const int before = Coins();
  ASSERT_EQ(counter.text, std::to_string(before));
  Stage::FindFirst<Chest>()->OnTriggerEnter(Body());
  Step(0.2);
  EXPECT_NE(counter.text, std::to_string(before)) << "it counts up";
  Step(1);
  EXPECT_EQ(counter.text, std::to_string(Coins()));
  // As the win dialog's advert pays, past the level.
  MoneySystem::Instance().AddCoins(25);
  Step(1);
  EXPECT_EQ(counter.text, std::to_string(Coins()));
  // Only the chest's coins belong to the level. With 500 before and a chest of 10, the wallet ends
  // at 535, and 535 - 500 - 25 leaves 10.
  EXPECT_EQ(manager().collectedCoins, Coins() - before - 25);
}

// Counts the touches that the trigger reports and also watches the speech itself, since either
// could repeat without the other.
TEST_F(JumpTest, ATutorialSpeaksOnceThoughEnteredAgainDuringItsWait) {
  ASSERT_TRUE(game->Open(0));
  const Ref<TutorialTrigger> second = Stage::FindFirst<TutorialTrigger>();
  ASSERT_TRUE(second);
  ASSERT_EQ(second->tutorialIndex, 1);
  int fired = 0;
  second->onTouched.Connect(second, [&fired] { ++fired; });
  for (int entry = 0; entry < 3; ++entry) {
    second->OnTriggerEnter(Body());
    // No time passes between the first two entries, and the third comes 0.1 later, so both a
    // repeat at once and a delayed one are tried.
    if (entry > 0) Step(0.1);
  }
  ASSERT_TRUE(StepUntil([] { return SpeechController::Instance->isActive(); }));
  SpeechController::Instance->HideSpeech();
  // Leaves time for a second speech to start, had one of the later entries queued it.
  Step(1);
  EXPECT_FALSE(SpeechController::Instance->isActive());
  EXPECT_FALSE(second);
  EXPECT_EQ(fired, 1);
}

// The win is called while the speech is known to be active; without that wait the last checks
// could pass with no speech to close.
TEST_F(JumpTest, TheWinClosesASpeechThatTheLastJumpStarted) {
  ASSERT_TRUE(game->Open(0));
  Stage::FindFirst<TutorialTrigger>()->OnTriggerEnter(Body());
  ASSERT_TRUE(StepUntil([] { return SpeechController::Instance->isActive(); }));
  manager().Win();
  Frames();
  EXPECT_FALSE(SpeechController::Instance->isActive());
  EXPECT_TRUE(Stage::FindFirst<WinDialog>());
}

// The first drag leaves a strong pull behind. The press and release that follow count as a second
// jump, yet must leave the character where it landed.
TEST_F(JumpTest, APressStartsFromNoPull) {
  ASSERT_TRUE(game->Open(1));
  ASSERT_TRUE(game->Play(LoadSolution(2).drags.at(0)));
  const Vec2 landing = game->Position();
  // Released before a physics step has read the finger: the strong pull before must not come back.
  player().MouseDownAction();
  player().MouseUpAction();
  Step(1);
  EXPECT_EQ(manager().jumps, 2);
  EXPECT_LT(glm::distance(game->Position(), landing), 0.05f);
}

// Tries both ways of moving him after the win, a full press and release and then a spring's
// impulse. Solutions are numbered from one and levels from zero, so level 0 takes solution 1.
TEST_F(JumpTest, NothingMovesOrLaunchesTheCharacterAfterTheWin) {
  ASSERT_TRUE(game->Open(0));
  Replay(LoadSolution(1).drags);
  const int jumps = manager().jumps;
  const Vec3 hanging = player().Object().WorldPosition();
  Step(0.5);
  player().MouseDownAction();
  Step(0.3);
  player().MouseUpAction();
  player().Object().Get<SpringReceiver>()->Impulse({0, 1, 0}, 1000);
  EXPECT_FALSE(InvisiblePlatformSender::Instance->IsMoving());
  Step(1);
  EXPECT_EQ(manager().jumps, jumps);
  EXPECT_LT(glm::distance(player().Object().WorldPosition(), hanging), 0.05f);
}

// The reference is replaced only after level 0 has been won, so just the step to level 1 fails.
// The dialog must survive that and still lead to the map.
TEST_F(JumpTest, AWinDialogWhoseLevelFailsToLoadStillTakesItsButtons) {
  ASSERT_TRUE(game->Open(0));
  Replay(LoadSolution(1).drags);
  LevelsProvider::Instance().levelTemplatesAssetReferences.at(1) = "Jump/Levels/Missing";
  const Node dialog = Stage::FindFirst<WinDialog>()->Object();
  Step(1.5);  // Its entry.
  Tap(dialog.Find("Panel/Row/NextButton"));
  Step(1);
  Log::TakeErrors();
  EXPECT_EQ(GameManager::Instance().currentLevelInfo->levelIndex, 0);
  ASSERT_TRUE(dialog);
  Tap(dialog.Find("Panel/Row/MapButton"));
  // The map's manager must exist and the level's be gone, which shows that the scenes have really
  // changed over.
  EXPECT_TRUE(StepUntil([] { return Map::MapSceneManager::Instance && !LevelSceneManager::Instance; }));
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
