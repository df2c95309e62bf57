/*
 * Carries a dialog from entry to destruction as a chain of tween callbacks. The entry fades the
 * background in and brings the panel on at the same time, and its end clears `dialogIsOpening` and
 * runs an exit that was requested meanwhile. The closes that move the panel go through
 * `RequestExit`, which admits only the first. Destroying the object leads to `ReleaseDialog`,
 * which gives back the count that holds off taps on the world.
 */
#include "framework/ui/dialogs/BaseDialog.h"

#include "framework/sound/SoundManager.h"
#include "framework/ui/input/ClickableGameElement.h"

namespace Vantor::Marrek::BaseUI {
namespace {

using Interactions::ClickableGameElement;

constexpr float DEFAULT_TIME = 0.3f;
constexpr float SHORTEST_OVERRIDE = 0.1f;
// Shares of `animTime`.
constexpr float POP_STEP = 0.4f, SLIDE = 0.5f, FADE = 0.5f, EXIT = 0.8f, SLOW_SLIDE = 1.5f;
// FOLDED has no width, so the pop starts from nothing visible and widens past full size before it
// settles.
const Vec3 FOLDED{0, 0.3f, 1}, SQUASHED{1.2f, 0.8f, 1}, STRETCHED{0.5f, 1.4f, 1};

}  // namespace

void BaseDialog::EnterDialog() {
  // An override of exactly 0.1 still gives the default. With 0.3 s the pop takes two steps of 0.12
  // s, and the plain slide 0.15 s.
  animTime = overrideEntryAnimationTime > SHORTEST_OVERRIDE ? overrideEntryAnimationTime : DEFAULT_TIME;
  Sound::SoundManager::Instance().PlaySound("dialogEntryAudio", dialogEntryAudio);
  // The present alpha is read as the target before `From(0)` applies, so the builder's darkness is
  // what the fade ends on.
  Tween::Alpha(semiTransparentBackground, semiTransparentBackground->color.a, animTime)
      .From(0)
      .Unscaled()
      .OnComplete({this, &BaseDialog::FinishOpening});
  EnterPanel();
  ++ClickableGameElement::dialogsInFront;
  counted_ = true;
}

void BaseDialog::ReleaseDialog() {
  // One that never started must not give back another dialog's count.
  if (std::exchange(counted_, false)) --ClickableGameElement::dialogsInFront;
  // One that stays in its scene can now enter again.
  closing_ = false;
  // Back to the starting value, so that a close requested during another entry is parked again.
  dialogIsOpening = true;
  if (const auto group = Object().Get<CanvasGroup>()) group->interactable = true;
}

void BaseDialog::EnterPanel() {
  // Read before the panel is moved, because the exits send it back to this position.
  dialogInitialPosition = dialogObject.WorldPosition();
  const Vec3 onScreen = semiTransparentBackground->Object().WorldPosition();
  TweenHandle entry;
  if (useCartoonAnimations) {
    dialogObject.SetWorldPosition(onScreen).SetScale(FOLDED);
    const TweenHandle squash = Tween::Scale(dialogObject, SQUASHED, POP_STEP * animTime).Ease(Ease::OutSine);
    entry = Tween::Sequence(squash, Tween::Scale(dialogObject, Vec3(1), POP_STEP * animTime));
  } else {
    entry = MovePanel(onScreen, SLIDE);
  }
  // The callbacks run while the dialog still counts as opening. A close requested inside them is
  // therefore parked, and `FinishOpening` starts it right after.
  entry.Unscaled().OnComplete({this, [this] {
                                 OnCompleteEntry();
                                 if (onCompleteComponent) onCompleteComponent->PerformAction();
                                 FinishOpening();
                               }});
}

// Reached from both the panel's tween and the longer background fade. The exit is taken out of its
// field before it runs, so the second call finds nothing left to start.
void BaseDialog::FinishOpening() {
  dialogIsOpening = false;
  if (const auto exit = std::exchange(pendingExit_, {})) exit();
}

void BaseDialog::RequestExit(std::function<void()> exit) {
  if (std::exchange(closing_, true)) return;
  Object().GetOrAdd<CanvasGroup>().interactable = false;
  pendingExit_ = std::move(exit);
  // An open dialog starts its exit at once. During the entry the exit stays parked, so that two
  // tweens do not pull the panel in opposite directions.
  if (!dialogIsOpening) FinishOpening();
}

void BaseDialog::ActAndClose(const Action& action) {
  if (closing_) return;
  // The action may destroy this dialog, so the handle is tested before any member is used again.
  // If the action has requested an exit of its own, `closing_` makes the normal one below do
  // nothing.
  const Ref<BaseDialog> self = this;
  action();
  if (self) AnimateDialogExitV2();
}

void BaseDialog::AnimateDialogExitV2() {
  RequestExit([this] {
    Sound::SoundManager::Instance().PlaySound("dialogExitAudio", dialogExitAudio);
    if (useCartoonAnimations) Tween::Scale(dialogObject, STRETCHED, EXIT * animTime).Unscaled();
    MovePanel(dialogInitialPosition, EXIT)
        .Ease(useCartoonAnimations ? Ease::InExpo : Ease::Linear)
        .Unscaled()
        .OnComplete({this, &BaseDialog::AnimateBackgroundExitV2});
  });
}

void BaseDialog::AnimateBackgroundExitV2() {
  if (!dialogIsOpening) FadeBackground(0).Unscaled().OnComplete({this, [this] { Destroy(Object()); }});
}

void BaseDialog::AnimateDialogExitWithActionV2(Action action) {
  RequestExit([this, action] { SlideOut(SLIDE, true, action); });
}

void BaseDialog::AnimateBackgroundEntry() {
  FadeBackground(semiTransparentBackground->color.a).From(1).OnComplete({this, &BaseDialog::EnterPanel});
}

// Relies on the `animTime` that `EnterDialog` sets: at 0.3 s the slide lasts 0.45 s.
void BaseDialog::AnimateDialogEntry() {
  dialogInitialPosition = dialogObject.WorldPosition();
  MovePanel(semiTransparentBackground->Object().WorldPosition(), SLOW_SLIDE)
      .OnComplete({this, &BaseDialog::FinishOpening});
}

void BaseDialog::AnimateBackgroundExit() {
  FadeBackground(1).OnComplete({this, [this] { Destroy(Object()); }});
}

void BaseDialog::AnimateDialogExitWithAction(Action action) {
  RequestExit([this, action] { SlideOut(SLOW_SLIDE, false, action); });
}

TweenHandle BaseDialog::MovePanel(Vec3 to, float share) { return Tween::MoveWorld(dialogObject, to, share * animTime); }

TweenHandle BaseDialog::FadeBackground(float alpha) {
  return Tween::Alpha(semiTransparentBackground, alpha, FADE * animTime);
}

void BaseDialog::SlideOut(float share, bool unscaled, Action action) {
  // Holds the object by value and does not touch `this`, since the action may already have
  // destroyed the dialog.
  const auto finish = [object = Object(), action] {
    action();
    Destroy(object);
  };
  const TweenHandle slide = MovePanel(dialogInitialPosition, share);
  // The background clears only after the panel has left. At 0.3 s the unscaled exit takes 0.15 s
  // for each part.
  Tween::Sequence(slide, FadeBackground(0)).Unscaled(unscaled).OnComplete({this, finish});
}

}  // namespace Vantor::Marrek::BaseUI
