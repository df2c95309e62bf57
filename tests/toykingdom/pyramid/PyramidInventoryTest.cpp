// The inventory's rules, on slots of their own: which slot answers a wanted item, and what spending one shows.
#include <gmock/gmock.h>

#include "framework/navigation/Navigator.h"
#include "games/toykingdom/pyramid/Inventory.h"
#include "games/toykingdom/pyramid/PiramidGame.h"
#include "games/toykingdom/pyramid/SceneManager.h"
#include "games/toykingdom/pyramid/SphinxQuiz.h"
#include "support/EngineTest.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {
namespace {

using Items = PiramidInterfaceItem::PiramidItems;
using Result = PiramidInventoryController::ObstacleRemoveResult;
using ItemState = PiramidGameState::ItemState;

// Every test gets a room built anew, and a test that runs through several cases calls Build again,
// so nothing picked or selected in one case reaches the next.
class PyramidInventory : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Build();
  }

  /// A room of its own: a controller, three empty slots and the indicator.
  void Build() {
    // On the first call, from SetUp, root is still empty and there is nothing to destroy; later
    // calls clear the room of the case before and let frames pass before the new one is made.
    if (root) Destroy(root);
    Frames();
    root = Node::Create("Room");
    game = root.Add<PiramidGame>();
    inventory = root.Add<PiramidInventoryController>();
    const Node use = root.AddChild("ItemUse");
    indicator = use.Add<ItemUseIndicator>();
    indicator->indicator = use.AddChild("Indicator").Add<Image>();
    for (int i = 0; i < 3; ++i) {
      const Node frame = root.AddChild("Slot");
      auto& slot = frame.Add<PiramidInterfaceItem>();
      slot.selector = frame.Add<Image>();
      slot.itemImage = frame.AddChild("Picture").Add<Image>();
      // Both fades sit on the picture's object, not on the frame that holds the selector, and each
      // must be handed the image it works on.
      slot.fadeInAnim = slot.itemImage->Object().Add<Marrek::CustomAnimations::FadeInGraphicAnimation>();
      slot.fadeInAnim->image = slot.itemImage;
      slot.fadeOutAnim = slot.itemImage->Object().Add<Marrek::CustomAnimations::FadeOutGraphicAnimation>();
      slot.fadeOutAnim->image = slot.itemImage;
      // The order of pushing gives the slots their numbers, and a pick goes to the first free one,
      // so the tests can foretell where each item lands.
      inventory->interfaceItems.push_back(slot);
    }
    Frames(2);
  }

  PiramidInterfaceItem& Slot(int index) { return *inventory->interfaceItems.at(index); }
  ItemState StateOf(PiramidGameState::Item item) { return game->gameState.StateOf(item); }

  Node root;
  Ref<PiramidGame> game;
  Ref<PiramidInventoryController> inventory;
  Ref<ItemUseIndicator> indicator;
};

// Each row asks for the javelin. In the second row it lies unselected in slot 0, yet the selected
// shovel in slot 1 comes later and makes the answer failureWrongItem. In the third row the order
// is turned round: the selected shovel comes first, and the unselected javelin after it decides.
TEST_F(PyramidInventory, TheLastHoldingSlotDecidesAndOnlyTheSelectedWantedItemIsSpent) {
  struct Case {
    Items first;
    bool firstSelected;
    Items second;
    bool secondSelected;
    Result result;
  };
  const std::vector<Case> cases{
      {Items::none, false, Items::none, false, Result::failureNoItem},
      {Items::javelin, false, Items::shovel, true, Result::failureWrongItem},
      {Items::shovel, true, Items::javelin, false, Result::falureHasItemNotSelected},
      {Items::shovel, false, Items::sickle, false, Result::failureNoItem},
      {Items::shovel, false, Items::javelin, true, Result::success},
  };
  for (const Case& test : cases) {
    Build();
    if (test.first != Items::none) inventory->PickItem(test.first);
    if (test.second != Items::none) inventory->PickItem(test.second);
    if (test.firstSelected) Slot(0).OnItemClick();
    if (test.secondSelected) Slot(1).OnItemClick();
    EXPECT_EQ(inventory->TryToRemoveObstacle(Items::javelin), test.result) << int(test.first) << int(test.second);
    const bool spent = test.result == Result::success;
    // PickItem alone leaves the game state at onStage, which is why the rows that hold a javelin
    // without spending it still expect that value.
    EXPECT_EQ(StateOf(PiramidGameState::Item::javelin), spent ? ItemState::used : ItemState::onStage);
    // The one row that succeeds has its javelin in slot 1, so only there does a filled second slot
    // end up empty.
    EXPECT_EQ(Slot(1).hasItem, test.second != Items::none && !spent);
    EXPECT_FALSE(inventory->HasSelectedItem() && spent);
  }
}

// Four picks meet three slots: the first three fill them in order, and the fourth must not push
// out what the last slot holds.
TEST_F(PyramidInventory, ASlotSelectsAloneTogglesOffAndAFullInventoryDropsAPick) {
  for (const Items item : {Items::shovel, Items::javelin, Items::flyingCreature, Items::gnuCreature}) {
    inventory->PickItem(item);
  }
  EXPECT_EQ(Slot(2).currentItem(), Items::flyingCreature);
  Slot(0).OnItemClick();
  Slot(1).OnItemClick();
  EXPECT_FALSE(Slot(0).isSelected());
  EXPECT_TRUE(Slot(1).isSelected());
  EXPECT_EQ(indicator->activeItem, Items::javelin);
  // A second click on the selected slot takes the selection back, and the indicator's item goes
  // back to none with it.
  Slot(1).OnItemClick();
  EXPECT_FALSE(inventory->HasSelectedItem());
  EXPECT_EQ(indicator->activeItem, Items::none);
  // The gnu stone found no room.
  EXPECT_EQ(inventory->TryToRemoveObstacle(Items::gnuCreature), Result::failureNoItem);
}

// The stone is spent first, while the indicator has not yet been shown, so an indicator that is
// active at the end can only come from the sickle.
TEST_F(PyramidInventory, SpendingAToolShowsItAtWorkAndAStoneGoesQuietly) {
  inventory->PickItem(Items::hippoCreature);
  inventory->PickItem(Items::sickle);
  Slot(0).OnItemClick();
  ASSERT_EQ(inventory->TryToRemoveObstacle(Items::hippoCreature), Result::success);
  EXPECT_FALSE(indicator->indicator->Object().IsActive());
  Slot(1).OnItemClick();
  ASSERT_EQ(inventory->TryToRemoveObstacle(Items::sickle), Result::success);
  EXPECT_TRUE(indicator->indicator->Object().IsActive());
  // A spent slot is the first free one again.
  inventory->PickItem(Items::shovel);
  // Both slots are empty by now, and the lower one takes the shovel.
  EXPECT_EQ(Slot(0).currentItem(), Items::shovel);
}

// Seven calls are one full round and one more: the first gives entry 1 of the list, the sixth
// entry 0, and the seventh repeats the first. The set proves that no question comes twice within a
// round; the order of those between is left open.
TEST_F(PyramidInventory, TheQuizShowsTheSecondQuestionFirstAndComesRoundAfterSix) {
  auto& quiz = Node::Create("Quiz").Add<SphynxMiniGame>();
  std::vector<std::string> shown;
  for (int i = 0; i < 7; ++i) shown.push_back(quiz.GetNextQuestion().question);
  EXPECT_EQ(shown[0], quiz.questionsList->at(1).question);
  EXPECT_EQ(shown[5], quiz.questionsList->at(0).question);
  EXPECT_EQ(shown[6], shown[0]);
  EXPECT_THAT(std::set(shown.begin(), shown.end()), testing::SizeIs(6));
}

TEST_F(PyramidInventory, GoingHomeForgetsTheWorldsGameRoom) {
  // Kept for the run, the mark would send the next game of the hub into the game room.
  Marrek::Navigation::Navigator::ShouldReturnToMetaverse = true;
  LeaveToHome();
  EXPECT_FALSE(Marrek::Navigation::Navigator::ShouldReturnToMetaverse);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
