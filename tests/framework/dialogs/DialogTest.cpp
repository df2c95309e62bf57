/*
 * Opens real alerts and toasts and checks that an action runs once, at the right moment, however
 * often it is asked for. A dialog enters, waits and leaves by animation, so the tests step past
 * SETTLE to reach a resting state, or stop short of it to act in mid-animation. The handle
 * returned by Show turns false when the dialog is destroyed, which is how the tests see that it
 * has gone.
 */
#include "DialogFixture.h"
#include "engine/core/Time.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "framework/ui/dialogs/Toast.h"
#include "framework/ui/input/ClickableGameElement.h"
#include "framework/ui/kit/VNButton.h"

namespace Vantor::Marrek::BaseUI {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;
using DialogTest = DialogFixture;

// Reads the shared count of open dialogs.
int DialogsInFront() { return Interactions::ClickableGameElement::dialogsInFront; }

TEST_F(DialogTest, AnAlertActsOnceOnADoubleTapAlsoInAPausedGame) {
  // At scale 0 game time stands still, so the alert can enter and leave only if its animations run
  // on unscaled time.
  Time::SetScale(0);
  int yes = 0, no = 0;
  const auto alert = AlertDialog::Show("Sair", "Quer sair?", "Sim", Count(yes), "Não", Count(no));
  Step(SETTLE);
  EXPECT_THAT(Texts(), IsSupersetOf({"Sair", "Quer sair?", "Sim", "Não"}));

  TapOn("PositiveButton");
  TapOn("PositiveButton");
  // Called directly while the exit runs: once one answer is taken, the other button must do
  // nothing.
  alert->OnNegativeClick();
  Step(SETTLE);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 0);
  EXPECT_FALSE(alert);
}

TEST_F(DialogTest, ACloseAskedDuringTheEntryRunsWhenTheEntryEnds) {
  int entered = 0, cancelled = 0;
  const auto alert = AlertDialog::ShowRed("Erro", "Ops", {}, {}, {}, {}, DialogType::Confirm, Count(cancelled));
  alert->OnCompleteEntry = Count(entered);
  EXPECT_FALSE(ControlNamed("NegativeButton"));
  Frames(2);
  // Makes sure the closes below really fall within the entry; after it they would test something
  // else.
  ASSERT_TRUE(alert->dialogIsOpening);

  // Both requests come too early. They are held until the entry ends, and together they lead to
  // one exit and one cancel.
  alert->OnCloseClick();
  alert->OnCloseClick();
  EXPECT_TRUE(StepUntil([&] { return !alert; }, 1));
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(cancelled, 1);
}

TEST_F(DialogTest, ClosingWithAnActionRunsItOnceAtTheEnd) {
  int calls = 0;
  const auto alert = ActionAlertDialog::Show("Apagar?", "Mesmo?", {}, "Manter", {}, "Apagar", {}, {}, false);
  Step(SETTLE);
  EXPECT_FALSE(ControlNamed("CloseButton"));

  alert->AnimateDialogExitWithActionV2(Count(calls));
  alert->AnimateDialogExitWithActionV2(Count(calls));
  // The action belongs to the end of the exit: not yet run after 0.2 seconds, run once by 0.4,
  // with the second request ignored.
  Step(0.2);
  EXPECT_EQ(calls, 0);
  Step(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(alert);
}

TEST_F(DialogTest, EachDialogGivesBackOnlyItsOwnCount) {
  const auto first = AlertDialog::Show("1", "");
  AlertDialog::Show("2", "");
  Step(SETTLE);
  EXPECT_EQ(DialogsInFront(), 2);

  // Destroyed before any frame ran, this alert must not take one from the count of the other two.
  DestroyNow(AlertDialog::Show("never started", "")->Object());
  EXPECT_EQ(DialogsInFront(), 2);
  // Both alerts have a button of this name; the helper returns the last one found, which is on the
  // newer alert.
  TapOn("CloseButton");
  Step(SETTLE);
  EXPECT_TRUE(first) << "the newer one is in front";
  EXPECT_EQ(DialogsInFront(), 1);
  // Changing the scene destroys the first alert without its exit, and its count must be given back
  // all the same.
  Show([](Node) {}, "Next");
  EXPECT_EQ(DialogsInFront(), 0);
}

TEST_F(DialogTest, AToastLeavesAfterFourSecondsOrOnATap) {
  const auto waiting = Toast::ShowWithCoins("Faltam ", 30, " moedas");
  const auto tapped = Toast::Show("Olá");
  Step(1);
  EXPECT_THAT(Texts(), Contains("Faltam    30  moedas"));

  Tap(tapped->toastTransform);
  Step(0.3);
  EXPECT_FALSE(tapped);
  // The untouched toast is now 1 + 0.3 + 2.4 = 3.7 seconds old and still there; another 0.7 takes
  // it past four seconds.
  Step(2.4);
  EXPECT_TRUE(waiting);
  Step(0.7);
  EXPECT_FALSE(waiting);
}

}  // namespace
}  // namespace Vantor::Marrek::BaseUI
