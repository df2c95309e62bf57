// The gem choice: the row of twelve gems, its moves, and what choosing or closing does in onboarding and over the
// carousel.
#include "BoxesTest.h"
#include "app/catalogue/Gems.h"
#include "app/loading/LoadingSceneController.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "avatar/data/AvatarProvider.h"
#include "avatar/gems/GemSelector.h"
#include "framework/storage/User.h"

namespace Vantor::Kelvaro::Avatar {
namespace {

// Opens the gem choice in its two forms, as an onboarding scene and as a modal screen over the
// home scene, and measures the row's position against PlaceOf.
class GemTest : public Boxsys::BoxesTest {
 protected:
  void SetUp() override {
    BoxesTest::SetUp();
    // The home screen is not part of these tests: an empty one stands in for it.
    Stage::Register(Scenes::HOME, [](Node) {});
  }

  void OpenOnboarding() {
    Stage::Load(Scenes::ONBOARDING_GEM_SELECTION);
    // Both singletons must exist before a test touches them, since Row dereferences the selector
    // without a check. The half second after that lets the opening settle.
    ASSERT_TRUE(StepUntil([] { return GemSelector::Instance && GemSelectionScene::Instance; }));
    Step(0.5);
  }

  /// The modal screen, with what it hands back.
  void OpenModal(int startGem) {
    Stage::Load(Scenes::HOME);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::Find(Scenes::HOME)); }));
    // Cleared so that the wait below can only be met by the selector of the modal screen.
    GemSelector::Instance = {};
    GemSelectionScene::Show({Owner::Forever(), [this](int gem) { results.push_back(gem); }}, startGem);
    ASSERT_TRUE(StepUntil([] { return GemSelector::Instance && GemSelectionScene::Instance; }));
    Step(0.5);
  }

  static GemSelector& Row() { return *GemSelector::Instance; }
  static float RowX() { return Row().gemContainerObject.AnchoredPosition().x; }
  /// The row's place that has `gem` in the middle.
  static float PlaceOf(int gem) {
    // Gems are numbered 0 to 11, so the middle of the row lies at 5.5. One box is a gem and its
    // spacing. Gem 0 puts the row 5.5 boxes to the right, gem 6 half a box to the left, and gem 11
    // 5.5 boxes to the left.
    const float box = Row().pasiveGemSize + Row().gemLayoutSpacing;
    return -(static_cast<float>(gem) - 5.5f) * box;
  }

  // Each call of the modal screen's callback adds an entry, so a gem handed back twice shows up as
  // two entries.
  std::vector<int> results;
};

TEST_F(GemTest, TwelveGemsStartOnTheSeventhWithTheRowHalfABoxAside) {
  OpenOnboarding();
  ASSERT_EQ(Row().gemsList.size(), 12u);
  EXPECT_EQ(Row().selectedGem(), 6);
  // The row starts in the middle of its even count, and the seventh gem is half a box to the right of that.
  EXPECT_NEAR(RowX(), PlaceOf(6), 0.5f);
  EXPECT_NEAR(RowX(), -(Row().pasiveGemSize + Row().gemLayoutSpacing) / 2, 0.5f);
  EXPECT_TRUE(Shows(GemInstatiator::Instance().GetOrDefault(6).descriptionShort));
  EXPECT_FALSE(GemSelectionScene::Instance->refCloseCanvas.IsActiveSelf());
}

TEST_F(GemTest, ATapOnAGemSlidesOneTenthOfASecondForEachGemOnTheWay) {
  OpenOnboarding();
  // Placing the row without a slide gives a known start, seven gems from the target.
  Row().MoveToGemImmediately(2);
  Step(0.1);
  Row().SelectGemByClick(9);
  // The selection changes at once, before the row has moved.
  EXPECT_EQ(Row().selectedGem(), 9);
  Step(0.6);
  // Gems 2 to 9 take 0.7 seconds. At 0.6 the row is still more than 10 units short, and its x is
  // larger because it moves left towards higher gems. At 0.75 it has arrived.
  EXPECT_GT(RowX(), PlaceOf(9) + 10);
  Step(0.15);
  EXPECT_NEAR(RowX(), PlaceOf(9), 0.5f);
  EXPECT_EQ(Row().selectedGem(), 9);
  EXPECT_TRUE(Shows(GemInstatiator::Instance().GetOrDefault(9).ability));
}

TEST_F(GemTest, TheArrowsStopAtTheEndsOfTheRow) {
  OpenOnboarding();
  struct Case {
    int from;
    void (GemSelector::*move)();
    int expected;
  };
  // The first two cases push against an end and must stay put; the other two move one gem each
  // way. At an end, the arrow that leads nowhere is hidden.
  for (const Case& each : {Case{0, &GemSelector::MoveLeft, 0}, Case{11, &GemSelector::MoveRight, 11},
                           Case{4, &GemSelector::MoveLeft, 3}, Case{4, &GemSelector::MoveRight, 5}}) {
    Row().MoveToGemImmediately(each.from);
    Step(0.1);
    (Row().*each.move)();
    Step(0.3);
    EXPECT_EQ(Row().selectedGem(), each.expected) << each.from;
    EXPECT_NEAR(RowX(), PlaceOf(each.expected), 0.5f) << each.from;
    EXPECT_EQ(Row().previousButton.IsActiveSelf(), each.expected > 0) << each.from;
    EXPECT_EQ(Row().nextButton.IsActiveSelf(), each.expected < 11) << each.from;
  }
}

TEST_F(GemTest, ClosingTheModalScreenHandsBackNoGemAndChangesNothing) {
  CurrentProfile().currentGem = 4;
  OpenModal(4);
  EXPECT_EQ(Row().selectedGem(), 4);
  EXPECT_NEAR(RowX(), PlaceOf(4), 0.5f);
  EXPECT_TRUE(GemSelectionScene::Instance->refCloseCanvas.IsActiveSelf());
  // A different gem is in the middle when the screen closes, so the test would notice if closing
  // took over the selection.
  Row().MoveToPosition(8);
  GemSelectionScene::Instance->Close();
  // The callback has already run when Close returns, while the scene itself may take up to a
  // second to leave.
  EXPECT_EQ(results, std::vector<int>{GemSelectionScene::NO_GEM});
  EXPECT_EQ(CurrentProfile().currentGem, 4);
  ASSERT_TRUE(StepUntil([] { return !GemSelectionScene::Instance; }, 1));
}

TEST_F(GemTest, ChoosingInTheModalScreenHandsBackTheGemOnce) {
  OpenModal(1);
  Row().MoveToPosition(3);
  Step(0.3);
  const Node choose = GemSelectionScene::Instance->Object().Find("GemCanvas/Controls/ChooseButton");
  Tap(choose);
  Step(0.05);
  // The screen is still there shortly after the first choice, so a second tap and the submit key
  // can both reach it. Only the first may count.
  Tap(choose);
  Press(Key::Submit);
  EXPECT_EQ(results, std::vector<int>{3});
  EXPECT_EQ(CurrentProfile().currentGem, 3);
  ASSERT_TRUE(StepUntil([] { return !GemSelectionScene::Instance; }, 1));
}

TEST_F(GemTest, ChoosingInOnboardingIsKeptBeforeThePresentationAndEndsAtHome) {
  OpenOnboarding();
  // The flag is static and may be left over from an earlier scene. Setting it to false makes the
  // wait below see it turn true.
  Loadings::LoadingSceneController::shouldDisplayWheel = false;
  Row().MoveToPosition(10);
  Step(0.3);
  Row().SelectGems();
  // No time has passed since SelectGems, so the checks down to the item set prove that the choice
  // is kept before the presentation starts. Leaving the app during it would not lose the gem.
  EXPECT_TRUE(Marrek::Entities::User::Instance().hasSeenOnboarding());
  EXPECT_EQ(CurrentProfile().currentGem, 10);
  EXPECT_EQ(AvatarProvider::Instance().GetItemSetByIndex(0).gemIndex, 10);
  ASSERT_TRUE(StepUntil([] { return Loadings::LoadingSceneController::shouldDisplayWheel; }, 2));
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::Find(Scenes::HOME)); }, 15));
}

}  // namespace
}  // namespace Vantor::Kelvaro::Avatar
