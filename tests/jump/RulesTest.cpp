// The counting of a level, and the pieces that move the character without a jump.
#include "JumpTest.h"
#include "app/tables/Scenes.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "framework/ui/kit/VNButton.h"
#include "games/runner/jump/pieces/Machines.h"
#include "games/runner/jump/pieces/Triggers.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
namespace {

// With a goal of 5, up to 5 jumps keep three stars, 6 jumps leave two, 7 to 10 leave one, and from
// 11 on there are none. Each index in the list is a jump count, so moving a threshold means moving
// an entry.
TEST(StarsFor, FallsAtOneTwoAndSixJumpsOverTheGoal) {
  const std::vector expected{3, 3, 3, 3, 3, 3, 2, 1, 1, 1, 1, 0, 0};
  for (int jumps = 0; jumps < std::ssize(expected); ++jumps) EXPECT_EQ(StarsFor(jumps, 5), expected[jumps]) << jumps;
}

// Takes the same thresholds through a real level, whatever its goal is. Entry k of `left` is read
// after jump k + 1, so with a goal of 5 the sizes run 3 five times, then 2, 1, 1, 1, 1, 0, 0.
TEST_F(JumpTest, EachLostStarLeavesTheScoreboard) {
  ASSERT_TRUE(game->Open(0));
  const int goal = manager().levelInfo.levelTemplate.jumpsGoal;
  std::vector<int> left;
  for (int jump = 0; jump < goal + 7; ++jump) {
    manager().Jump();
    // Read with no step in between: the list must shrink within `Jump()` itself, not at the end of
    // an animation.
    left.push_back(manager().stars.size());
  }
  Step(2);
  std::vector<int> expected(goal, 3);
  expected.insert(expected.end(), {2, 1, 1, 1, 1, 0, 0});
  EXPECT_EQ(left, expected);
  EXPECT_EQ(manager().jumpsTM->text, std::to_string(goal + 7));
}

TEST_F(JumpTest, AWinDialogForAnEarlierLevelWithNoChestShowsItsPlayAndMovesNoProgress) {
  ASSERT_TRUE(game->Open(0));
  // Both are read before the dialog opens, because opening it is what could change them.
  const int current = Progress().currentLevelIndex, coins = Coins();
  // The level is an index from 0, so 3 is shown as "Fase 4". The rest are one star, no coins, 9
  // jumps made and a goal of 5.
  WinDialog::Show(3, 1, 0, 9, 5);
  const Ref<WinDialog> dialog = Stage::FindFirst<WinDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Progress().currentLevelIndex, current);
  EXPECT_EQ(dialog->level->text, "Fase 4");
  EXPECT_EQ(dialog->movements->text, "9");
  EXPECT_EQ(dialog->movementsGoal->text, "5");
  EXPECT_THAT(dialog->adButton->text, testing::StartsWith("+ 0 "));
  std::vector<bool> filled;
  // A star counts as filled when it carries the dialog's own `starSprite`.
  for (const Ref<Image>& star : dialog->starImages) filled.push_back(star->sprite == dialog->starSprite);
  EXPECT_EQ(filled, (std::vector{true, false, false}));
  EXPECT_EQ(dialog->coins->text, "0");
  EXPECT_EQ(Coins(), coins);
}

// The character's collider, handed straight to the trigger handlers so that these tests need no
// physical contact. A level must be open, since it goes through `PlayerController::Instance`.
Collider2D& Body() { return *PlayerController::Instance->Object().Get<Collider2D>(); }

TEST_F(JumpTest, AHoleSendsTheCharacterBackToTheStartWithoutAJump) {
  ASSERT_TRUE(game->Open(2));
  const Vec2 start = game->Position();
  // `Open` counts levels from 0 and `LoadSolution` from 1, so 2 and 3 are the same level. The
  // first recorded drag only serves to get the character away from the start.
  ASSERT_TRUE(game->Play(LoadSolution(3).drags.at(0)));
  ASSERT_GT(glm::distance(game->Position(), start), 1);
  Stage::FindFirst<Hole>()->OnTriggerEnter(Body());
  Step(1);
  EXPECT_LT(glm::distance(game->Position(), start), 0.05f);
  // The one jump is the drag's own: the hole neither adds to the count nor clears it.
  EXPECT_EQ(manager().jumps, 1);
}

TEST_F(JumpTest, APortalDoesNotSendBackWhatItHasJustReceived) {
  ASSERT_TRUE(game->Open(7));
  Portal& in = *PortalIN::Instance;
  Portal& out = *PortalOUT::Instance;
  const Vec2 exit = out.Object().WorldPosition();
  in.OnTriggerEnter(Body());
  EXPECT_LT(glm::distance(game->Position(), exit), 0.01f);
  // Arriving at the exit also touches its trigger. If that contact sent the character on, it would
  // bounce between the two portals.
  out.OnTriggerEnter(Body());
  EXPECT_LT(glm::distance(game->Position(), exit), 0.01f);
  // Only stepping off the exit clears `itemID`; after that the same portal carries the character
  // back to the entrance.
  out.OnTriggerExit(&Body());
  EXPECT_EQ(out.itemID, 0);
  out.OnTriggerEnter(Body());
  EXPECT_LT(glm::distance(game->Position(), Vec2(in.Object().WorldPosition())), 0.01f);
}

TEST_F(JumpTest, TheBackKeyAsksBeforeLeavingAndLeavingIsTheRedAnswer) {
  const auto ask = [this](const char* where) {
    Press(Key::Back);
    Step(1);
    const auto alert = Stage::FindFirst<Marrek::BaseUI::AlertDialog>();
    // A failure here leaves only the lambda, so the test goes on to the next screen; `where` tells
    // which one failed.
    ASSERT_TRUE(alert) << where;
    // Staying changes nothing: violet and on the left. Leaving acts: red and on the right.
    const auto& stay = *alert->dialogComponents.positiveButton;
    const auto& leave = *alert->dialogComponents.negativeButton;
    EXPECT_EQ(stay.text, "Ficar");
    EXPECT_EQ(leave.text, "Sair");
    EXPECT_GT(leave.refBG->color.r, leave.refBG->color.b) << where;
    EXPECT_GT(stay.refBG->color.b, stay.refBG->color.r) << where;
    EXPECT_LT(stay.Object().WorldPosition().x, leave.Object().WorldPosition().x) << where;
    Tap(stay.Object());
    // The old dialog has to be gone before the next call, or that call could find it instead of a
    // new one.
    EXPECT_TRUE(StepUntil([] { return !Stage::FindFirst<Marrek::BaseUI::AlertDialog>(); })) << where;
  };
  ASSERT_TRUE(game->Open(0));
  ask("the level");
  Stage::Load(Scenes::JA_INTRO);
  // Waits for the level's manager to go as well as for the intro to come, so that the next back
  // key is answered by the intro and not by the level.
  ASSERT_TRUE(StepUntil([] { return !LevelSceneManager::Instance && Stage::Find(Scenes::JA_INTRO) != Scene(); }));
  Step(1);
  ask("the intro");
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
