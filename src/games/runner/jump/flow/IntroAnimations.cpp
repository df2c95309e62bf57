/*
 * Runs two tweens that never end by themselves: each one's completion starts its opposite.
 */
#include "games/runner/jump/flow/IntroAnimations.h"

#include "engine/tween/Tween.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Animations {

void GlowAnimation::Glow(float from, float to, void (GlowAnimation::*then)()) {
  const auto write = [this](float intensity) { glowMaterial->material.values[IntensityKey] = Vec4(intensity); };
  // Sets the start value at once, without waiting for the tween's first step.
  write(from);
  Tween::Value(this, from, to, animTime, write).Ease(Ease::OutCubic).OnComplete({this, then});
}

void StartButtonAnimation::OnStart() {
  // Each factor applies to this first scale, not to the current one, so repeated rounds do not
  // shrink the button.
  initialScale_ = Object().Scale();
  AnimateDown();
}

void StartButtonAnimation::Resize(float factor, void (StartButtonAnimation::*then)()) {
  Tween::Scale(Object(), initialScale_ * factor, animTime).Ease(Ease::InOutCubic).OnComplete({this, then});
}

}  // namespace Animations
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
