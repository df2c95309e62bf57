/*
 * Fades the gem screen in and out and hands the choice to whoever opened it. Show sets up a new
 * modal screen, OnStart fades it in, and OnSelectGem, which Close also uses, leads to FadeOut and
 * the callback.
 */
#include "avatar/gems/GemSelectionScene.h"

#include "avatar/gems/GemSelector.h"
#include "engine/core/Stage.h"
#include "engine/tween/Tween.h"

namespace Vantor::Kelvaro::Avatar {
namespace {

constexpr float FADE_TIME = 0.3f;
/// From the start of a fade to what follows it.
constexpr float AFTER_FADE = 0.35f;

/// The controls go deaf at once, so that nothing is chosen twice.
void FadeAway(const std::vector<Ref<CanvasGroup>>& groups) {
  for (const Ref<CanvasGroup>& group : groups) {
    group->interactable = false;
    Tween::Alpha(group, 0, FADE_TIME);
  }
}

}  // namespace

void GemSelectionScene::Show(Callback<int> callback, int startGemIndex) {
  GemSelectionScene& screen = *Instantiate(TEMPLATE).Get<GemSelectionScene>();
  screen.isModal = true;
  screen.callback_ = std::move(callback);
  screen.gemSelector->shouldStartOutsideMiddle = true;
  screen.gemSelector->initialGem = startGemIndex;
  // Hidden at once, so that the controls do not flash up before the fade-in begins.
  for (const Ref<CanvasGroup>& group : screen.groups) group->alpha = 0;
}

void GemSelectionScene::OnStart() {
  Instance = this;
  refCloseCanvas.SetActive(isModal);
  if (isModal) FadeIn();
}

void GemSelectionScene::OnSelectGem(int index) {
  FadeOut({this, [this, index] { callback_(index); }});
}

void GemSelectionScene::FadeIn(Action onComplete) {
  for (const Ref<CanvasGroup>& group : groups) Tween::Alpha(group, 1, FADE_TIME).From(0);
  if (onComplete) After(Seconds(AFTER_FADE), onComplete);
}

void GemSelectionScene::FadeOut(const Action& callback) {
  FadeAway(groups);
  // Destruction is only scheduled, for the moment the fade ends, so the screen still exists while
  // the callback runs.
  Destroy(Object(), FADE_TIME);
  callback();
}

void FadeObjectsTrigger::Fade(Action onComplete) {
  FadeAway(groups);
  // 0.35 s against a fade of 0.3 s: the controls have been gone for 0.05 s when `onComplete` runs.
  After(Seconds(AFTER_FADE), onComplete);
}

}  // namespace Vantor::Kelvaro::Avatar
