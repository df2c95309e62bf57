/*
 * Carries out the fades with alpha tweens. A fade of one graphic goes through `FadeAndReport`,
 * which ties the end signal to the tween itself. The multi fades also run the fades in their list,
 * and use a timer of the same length to report the end of the whole. Where `shouldStartFade` is
 * set, graphics turn transparent in `OnWake`, without waiting for `Animate`.
 */
#include "framework/ui/animation/FadeAnimations.h"

#include "engine/tween/Tween.h"

namespace Vantor::Marrek::CustomAnimations {
namespace {

void MakeTransparent(Ref<Component> graphic) {
  if (graphic) ChannelBinding(graphic, Channel::Alpha).Write(0);
}

}  // namespace

void FadeAnimation::AnimateWithAction(float time, Action action) {
  Animate(time);
  // This hangs on a timer and not on the tween, so `action` runs even if `Animate` found no
  // graphic to fade.
  After(Seconds(time), action);
}

void FadeAnimation::FadeAndReport(Ref<Component> graphic, std::optional<float> from, float to, float time) {
  if (!graphic) return;
  const TweenHandle fade = Tween::Alpha(graphic, to, time).OnComplete({this, [this] { onAnimationEnd.Emit(); }});
  if (from) fade.From(*from);
}

void StartingFade::OnStart() {
  if (shouldAnimateOnStart) Animate(animationStartSpeed);
}

Ref<Component> GraphicFade::Chosen() const {
  if (canvasGroup) return canvasGroup;
  if (image) return image;
  if (tmText) return tmText;
  // With none of the four set, this returns an empty reference, which `FadeAndReport` and
  // `MakeTransparent` both skip.
  return sprite;
}

void FadeInGraphicAnimation::Animate(float time) {
  // A group at alpha 0.4 goes from 0.4 to 1, while an image at 0.4 first drops to 0. The test for
  // the group must agree with `Chosen`, which prefers it too.
  FadeAndReport(Chosen(), canvasGroup ? std::nullopt : std::optional(0.0f), 1, time);
}

void FadeInGraphicAnimation::SetInitialAlpha(float alpha) {
  if (sprite) sprite->color.a = alpha;
}

void FadeInGraphicAnimation::OnWake() {
  if (shouldStartFade) MakeTransparent(Chosen());
}

std::vector<Ref<Component>> GraphicLists::AllGraphics() const {
  std::vector<Ref<Component>> all(canvasGroups.begin(), canvasGroups.end());
  all.insert(all.end(), images.begin(), images.end());
  all.insert(all.end(), tmTexts.begin(), tmTexts.end());
  all.insert(all.end(), sprites.begin(), sprites.end());
  // Empty slots are dropped here, so the loops over the result need no check.
  std::erase(all, nullptr);
  return all;
}

void MultiFadeInAnimator::Animate(float time) {
  for (const auto& fade : fadeInList) fade->Animate(time);
  // Plain tweens instead of `FadeAndReport`, so that the timer below is the one thing here that
  // fires `onAnimationEnd`.
  for (const auto& graphic : AllGraphics()) Tween::Alpha(graphic, 1, time).From(0);
  After(Seconds(time), [this] { onAnimationEnd.Emit(); });
}

void MultiFadeInAnimator::OnWake() {
  if (!shouldStartFade) return;
  for (const auto& fade : fadeInList) fade->SetInitialAlpha(0);
  for (const auto& graphic : AllGraphics()) MakeTransparent(graphic);
}

void MultiFadeOutAnimator::Animate(float time) {
  for (const auto& fade : fadeOutList) fade->Animate(time);
  // With three graphics listed, `onAnimationEnd` fires four times: once for each of them and once
  // from the timer. The entries of `fadeOutList` fire their own signals instead.
  for (const auto& graphic : AllGraphics()) FadeAndReport(graphic, 1.0f, 0, time);
  After(Seconds(time), [this] { onAnimationEnd.Emit(); });
}

}  // namespace Vantor::Marrek::CustomAnimations
