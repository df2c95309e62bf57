/*
 * Animates one size value up to cover the screen and down to uncover it, with a sound each way.
 * The end of each animation calls the controller, which moves the scene change on.
 */
#include "app/loading/SlimeTransitionAnimation.h"

#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Kelvaro {

using Loadings::LoadingSceneController;

void SlimeTransitionAnimation::Show() {
  Resize(0, targetSize, showAudio, {loadingSceneController, &LoadingSceneController::OnEnterAnimationCompleted});
}

void SlimeTransitionAnimation::Hide() {
  Resize(targetSize, 0, hideAudio, {loadingSceneController, &LoadingSceneController::OnExitAnimationCompleted});
}

void SlimeTransitionAnimation::Resize(float from, float to, const AudioClip& sound, Action onDone) {
  Marrek::Sound::SoundManager::Instance().PlaySound("slimeTransition", sound);
  Tween::Value(this, from, to, animTime, [this](float size) { SetSize(size); })
      .Ease(Ease::InOutCubic)
      .Unscaled()
      .OnComplete(std::move(onDone));
}

void SlimeTransitionAnimation::SetSize(float size) {
  Object().SetSize(Vec2(size));
  if (const Ref<Canvas> screen = Canvas::RootOf(Object())) {
    // Compares the solid radius with half the screen's diagonal. With a reach of 0.4, size 2000
    // gives 800, which covers a 1200 by 900 screen, whose half diagonal is 750.
    screen->coversScreen = size * solidReach >= glm::length(screen->Object().Size()) / 2;
  }
}

void InvertedMaskImage::Paint(Painter& painter, Color shade) {
  // The mask applies to what is painted until PopClip, so the two calls must stay paired around
  // the image.
  painter.PushMask(mask->sprite, mask->SpriteRect(), mask->borderScale, true);
  Image::Paint(painter, shade);
  painter.PopClip();
}

}  // namespace Vantor::Kelvaro
