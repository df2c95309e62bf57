/*
 * Runs a gate that asks for the sum of two numbers. `Open` builds the gate and draws the first
 * question, a tap locks the answers, and a short delay later the gate either closes and runs the
 * caller's action or draws a new question, which unlocks them.
 */
#include "framework/ui/gates/MathParentalControl.h"

#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Marrek::ParentalControl {
namespace {

constexpr int SMALLEST_FACTOR = 6, LARGEST_FACTOR = 14;
constexpr int SMALLEST_ANSWER = 5;
constexpr float PASS_DELAY = 0.3f, RETRY_DELAY = 0.5f;

// Both ends can be drawn. The `+ 1` is there because `Range` leaves out its upper bound.
int DrawFromTo(int first, int last) { return Random::Range(first, last + 1); }

}  // namespace

MathQuestion MathQuestion::Draw() {
  MathQuestion question;
  question.firstFactorValue = DrawFromTo(SMALLEST_FACTOR, LARGEST_FACTOR);
  question.secondFactorValue = DrawFromTo(SMALLEST_FACTOR, LARGEST_FACTOR);
  const int sum = question.resultValue = question.firstFactorValue + question.secondFactorValue;
  const int correct = question.correctAlternative = DrawFromTo(1, 3);
  // The modulo places the wrong answers in the two other slots. For 6 + 8 with `correct` 2, slot 1
  // holds 14, slot 2 holds 15 to 20 and slot 0 holds 5 to 13. Sums run from 12 to 28, so neither
  // range of offsets is ever empty and the three answers always differ.
  question.alternatives[correct - 1] = sum;
  question.alternatives[correct % 3] = sum + DrawFromTo(1, sum / 2 - 1);
  question.alternatives[(correct + 1) % 3] = sum - DrawFromTo(1, sum - SMALLEST_ANSWER);
  return question;
}

Ref<MathParentalControl> MathParentalControl::Show(Action onPermitted) {
  return Open("Dialogs/MathParentalControl", std::move(onPermitted));
}

Ref<MathParentalControl> MathParentalControl::ShowNoExit(Action onPermitted) {
  return Open("Dialogs/MathParentalControlSplash", std::move(onPermitted));
}

Ref<MathParentalControl> MathParentalControl::Open(const std::string& templateName, Action onPermitted) {
  const Node object = Instantiate(templateName);
  const Ref<MathParentalControl> gate = object.Get<MathParentalControl>();
  // The template must carry both components on the same object, since a right answer closes the
  // gate through this one.
  gate->baseDialog = object.Get<BaseUI::BaseDialog>();
  gate->onPermitted = std::move(onPermitted);
  gate->ResetMath();
  return gate;
}

void MathParentalControl::ResetMath() {
  question = MathQuestion::Draw();
  factorOne->text = std::to_string(question.firstFactorValue);
  factorTwo->text = std::to_string(question.secondFactorValue);
  for (size_t i = 0; i < alternatives.size(); ++i) {
    alternatives[i]->text = std::to_string(question.alternatives[i]);
    alternatives[i]->color = blueColor;
    alternativeImages[i]->sprite = normalButtonSprite;
  }
  // Comes last, once the new question is in place. This is what lets the player answer again after
  // a mistake.
  isInteractable = true;
}

void MathParentalControl::OnAlternativeClick(int index) {
  // Takes the lock and tests it in one step, so taps during the delay do nothing. After a right
  // answer it is not released.
  if (!std::exchange(isInteractable, false)) return;
  const bool right = index == question.correctAlternative;
  Sound::SoundManager::Instance().PlaySound(right ? "correctAudio" : "wrongAudio", right ? correctAudio : wrongAudio);
  alternativeImages.at(index - 1)->sprite = right ? correctButtonSprite : wrongButtonSprite;
  alternatives.at(index - 1)->color = whiteColor;

  // The close starts first, so the gate is already on its way out when the caller's action opens
  // something else.
  const auto pass = [this] {
    baseDialog->AnimateDialogExit();
    onPermitted();
  };
  StartRoutine(right ? ScheduleAction({this, pass}, PASS_DELAY)
                     : ScheduleAction({this, &MathParentalControl::ResetMath}, RETRY_DELAY));
}

// The action is taken by value because the coroutine is still waiting after its caller has
// returned.
Routine MathParentalControl::ScheduleAction(Action action, float delay) {
  co_await Seconds(delay);
  action();
}

}  // namespace Vantor::Marrek::ParentalControl
