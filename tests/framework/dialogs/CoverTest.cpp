/*
 * Steps the engine through the times at which the spinner, the screen fade and the loading screen
 * appear and go, checking just before and just after each change. Covers are found through shared
 * instances or by searching the stage, and some checks read the colour of real pixels. Completion
 * callbacks are counted, which also shows that none runs twice.
 */
#include "DialogFixture.h"
#include "framework/ui/covers/FadeScreenView.h"
#include "framework/ui/covers/LoadScreenView.h"
#include "framework/ui/covers/LoadingSpinnerView.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "framework/ui/kit/Kit.h"

namespace Vantor::Marrek {
namespace {

using Testing::LooksLike;
using CoverTest = DialogFixture;

TEST_F(CoverTest, ASpinnerThatReplacedAnotherCanBeHidden) {
  int shown = 0, hidden = 0;
  LoadingSpinnerView::Hide(Count(hidden));
  EXPECT_EQ(hidden, 1) << "with none showing, it completes at once";

  LoadingSpinnerView::Show();
  LoadingSpinnerView::Show(Count(shown));
  Frames(2);
  // The second Show takes the place of the first, so one spinner is left and a single Hide is
  // enough.
  EXPECT_EQ(Stage::FindAll<LoadingSpinnerView>().size(), 1);
  LoadingSpinnerView::Hide(Count(hidden));
  // A hidden spinner stays for about three seconds: at 2.9 it is still fully opaque, and by 3.4 it
  // has gone and its callback has run.
  Step(2.9);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(LoadingSpinnerView::Instance->canvasGroup->alpha, 1);
  Step(0.5);
  EXPECT_EQ(hidden, 2);
  EXPECT_FALSE(Stage::FindFirst<LoadingSpinnerView>());
}

TEST_F(CoverTest, AHiddenSpinnerLingersBehindTheDialogThatItsWaitBrought) {
  LoadingSpinnerView::Show();
  Step(0.5);
  LoadingSpinnerView::Hide();
  int yes = 0;
  BaseUI::AlertDialog::Show("Pronto", "", "Sim", Count(yes));
  // Settling takes 0.6 seconds, well within the spinner's wait, so alert and spinner are on screen
  // together when the button is tapped.
  Step(SETTLE);
  EXPECT_EQ(LoadingSpinnerView::Instance->canvasGroup->alpha, 1) << "it still lingers";
  TapOn("PositiveButton");
  EXPECT_EQ(yes, 1) << "the alert stands in front";
  Step(3);
  EXPECT_FALSE(Stage::FindFirst<LoadingSpinnerView>());
}

TEST_F(CoverTest, FadeInCoversTheScreenAndFadeOutUncoversIt) {
  Show(
      [](Node root) {
        Ui::Fill(Ui::Screen(root), Kit::GREEN);
        Kit::ScreenFade(root);
      },
      "Game");
  const Vec2 middle = Screen::Size() / 2.0f, corner{2, 2};
  int done = 0;

  FadeScreenView::Instance->FadeIn(Count(done));
  Step(0.45);
  // The fade closes from the edges inwards: at 0.45 seconds the corner is covered and the middle
  // is not yet. Testing one point alone would miss that.
  EXPECT_THAT(ColorAt(corner), LooksLike(Kit::INK));
  EXPECT_THAT(ColorAt(middle), LooksLike(Kit::GREEN));
  Step(0.3);
  EXPECT_THAT(ColorAt(middle), LooksLike(Kit::INK));
  FadeScreenView::Instance->FadeOut(Count(done));
  Step(0.7);
  EXPECT_THAT(ColorAt(corner), LooksLike(Kit::GREEN));
  // One count for each of the two fades.
  EXPECT_EQ(done, 2);
}

TEST_F(CoverTest, TheWorldsLoadScreenStaysUntilItIsReleased) {
  Stage::Register("World", [](Node) {});
  Navigation::Navigator::NavigateThroughMetaverse("World");
  Step(3);
  // The scene left behind is already unloaded although the loading screen still stands.
  EXPECT_FALSE(Stage::Find("Test"));
  EXPECT_EQ(Stage::Active().Name(), "World");
  ASSERT_TRUE(Stage::Find(LoadScreenView::TransitionSceneName));
  // While locked, the bar rests near 0.9 and does not claim to be full; the tolerance accepts
  // about 0.85 to 0.95.
  EXPECT_NEAR(Stage::FindFirst<Slider>()->Value(), 0.9f, 0.051f);

  // Releasing the lock lets the loading scene unload itself, leaving the world as the one scene
  // loaded.
  LoadScreenView::IsLocked = false;
  Step(0.5);
  EXPECT_THAT(Stage::Loaded(), ::testing::ElementsAre(Stage::Find("World")));
}

}  // namespace
}  // namespace Vantor::Marrek
