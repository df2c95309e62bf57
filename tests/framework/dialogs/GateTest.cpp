/*
 * Checks the gates that ask for an adult: a sum, a year of birth, number words and the terms of
 * use. The question generator is tested alone over many draws, the dialogs by tapping their
 * buttons and counting the callbacks. Answers are worked out from what the gate itself shows or
 * holds, since its questions are random. Some gates answer after a delay, so steps between taps
 * are part of what is tested.
 */
#include "DialogFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "framework/ui/gates/MathParentalControl.h"
#include "framework/ui/gates/ParentalControlNumberCheck.h"
#include "framework/ui/gates/TermsDialog.h"

namespace Vantor::Marrek::ParentalControl {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::Gt;
using GateTest = DialogFixture;

TEST(MathQuestionTest, OneAnswerIsRightOneLargerAndOneSmaller) {
  // A fixed seed gives the same draws on each run, so the counts below cannot fail by chance.
  Random::Seed(1);
  std::array<int, 3> timesRight{};
  std::set<int> factors, wrongForTwelve;
  for (int i = 0; i < 30000; ++i) {
    const MathQuestion question = MathQuestion::Draw();
    // correctAlternative counts from 1, the array from 0. The larger wrong answer follows the
    // right one and the smaller comes after that, wrapping round: if the third is right, the first
    // is larger and the second smaller.
    const int right = question.correctAlternative - 1, sum = question.firstFactorValue + question.secondFactorValue;
    const int larger = question.alternatives[(right + 1) % 3], smaller = question.alternatives[(right + 2) % 3];
    ASSERT_EQ(question.alternatives.at(right), sum);
    ASSERT_TRUE(smaller < sum && sum < larger);
    ++timesRight[right];
    factors.insert(question.firstFactorValue);
    if (sum == 12) wrongForTwelve.insert({smaller, larger});
  }
  // An even spread gives 10000 each, so 9500 leaves room for chance but not for a favoured place.
  EXPECT_THAT(timesRight, Each(Gt(9500)));
  EXPECT_EQ(factors, (std::set{6, 7, 8, 9, 10, 11, 12, 13, 14}));
  // For a sum of 12, wrong answers lie from 7 below to 5 above, and 12 itself never appears among
  // them.
  EXPECT_EQ(wrongForTwelve, (std::set{5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17}));
}

TEST_F(GateTest, AWrongAnswerAsksAgainAndARightOnePasses) {
  int passed = 0;
  const auto gate = MathParentalControl::ShowNoExit(Count(passed));
  // Offset 0 taps the right answer and 1 the one after it, wrapping round: with 3 correct, offset
  // 1 gives (2 + 1) % 3 + 1 = 1.
  const auto answer = [&](int offset) {
    TapOn("Alternative" + std::to_string((gate->question.correctAlternative - 1 + offset) % 3 + 1));
  };
  Step(SETTLE);
  EXPECT_FALSE(ControlNamed("CloseButton"));

  answer(1);
  EXPECT_THAT(Audio::PlayingClips(), Contains("wrong"));
  answer(0);  // Too soon after the wrong one.
  Step(1);
  EXPECT_EQ(passed, 0);
  // After a second the marking of the wrong answer is gone and the gate is ready again; the early
  // right answer was not kept.
  for (const Ref<Image>& image : gate->alternativeImages) EXPECT_EQ(image->sprite, gate->normalButtonSprite);

  answer(0);
  answer(0);
  // The right answer is shown for a moment before the gate passes, and the second tap in that time
  // must not count.
  EXPECT_EQ(passed, 0);
  Step(1);
  EXPECT_EQ(passed, 1);
  EXPECT_FALSE(gate);
}

TEST_F(GateTest, OnlyAnAdultsYearOfBirthPasses) {
  // Fixes the year so that the cases stay true: in 2026, 2008 gives 18 and passes, 2009 gives 17
  // and does not, 1927 gives 99 and passes, 1926 gives 100 and does not.
  Clock::Set(DateTime::FromCalendar({.year = 2026, .month = 6}));
  // The sign < stands for backspace. Three digits are not judged, a fifth is ignored, and a
  // backspace on an empty field does no harm. Correcting 2009 to 2008 passes, and keys tapped
  // after a pass do not pass again.
  const std::pair<std::string, int> cases[] = {{"2008", 1}, {"2009", 0},  {"1927", 1},   {"1926", 0},
                                               {"199", 0},  {"20098", 0}, {"2009<8", 1}, {"<2008<8", 1}};
  for (const auto& [keys, expected] : cases) {
    int passed = 0;
    const auto gate = AgePermissionDialog::Show({}, {}, {}, Count(passed));
    Step(SETTLE);
    for (const char key : keys) TapOn(key == '<' ? "BackspaceButton" : std::string("Digit") + key);
    Step(SETTLE);
    EXPECT_EQ(passed, expected) << keys;
    EXPECT_EQ(!gate, expected) << keys;
    // A gate that did not pass is still open and would stand in the way of the next case.
    if (gate) DestroyNow(gate->Object());
  }
}

TEST_F(GateTest, TheNumberWordsMustBeTappedInOrder) {
  int passed = 0, errors = 0;
  const auto gate = Instantiate(ParentalControlNumberCheck::TEMPLATE).Get<ParentalControlNumberCheck>();
  gate->Init(Count(passed), Count(errors));
  Frames(2);
  // Finds the digit whose word is the one shown at that place, so the test works whatever numbers
  // were drawn.
  const auto tapWord = [&](int index) {
    for (int digit = 1; digit <= 9; ++digit) {
      if (gate->NumberWord(digit) == gate->optionsText[index]->text) TapOn("Digit" + std::to_string(digit));
    }
  };

  // Word 2 comes too early and counts as an error, but the progress made stays: word 1 is then
  // accepted. The next tap on word 2 completes the row, and the two taps after it change neither
  // count.
  for (const int index : {0, 2, 1}) tapWord(index);
  EXPECT_EQ(std::pair(passed, errors), std::pair(0, 1));
  for (const int index : {2, 2, 0}) tapWord(index);
  EXPECT_EQ(std::pair(passed, errors), std::pair(1, 1));
}

TEST_F(GateTest, TermsKeepTheTemplatesTextsUnlessGivenAndAreAcceptedOnce) {
  int accepted = 0;
  // The empty second text keeps the template's own, "Termos de uso", while the given ones replace
  // theirs.
  const auto dialog = TermsDialog::Show("Regras", {}, "Pode ser", Count(accepted));
  Step(SETTLE);
  EXPECT_THAT(Texts(), AllOf(Contains("Regras"), Contains("Termos de uso"), Contains("Pode ser")));
  TapOn("AcceptButton");
  TapOn("AcceptButton");
  Step(SETTLE);
  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(dialog);
}

}  // namespace
}  // namespace Vantor::Marrek::ParentalControl
