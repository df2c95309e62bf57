// The two endless tweens of the title screen.
#pragma once

#include "engine/ui/Canvas.h"
#include "games/runner/jump/Jump.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Animations {

/// Lets a graphic's glow swell and fade.
class GlowAnimation : public Component {
 public:
  /// The uniform that the graphic's shader reads.
  static constexpr char IntensityKey[] = "Vector1_c17cb1f489cc43ae8161f90f69ce6219";

  void AnimateIn() { Glow(minGlowIntensity, maxGlowIntensity, &GlowAnimation::AnimateOut); }
  void AnimateOut() { Glow(maxGlowIntensity, minGlowIntensity, &GlowAnimation::AnimateIn); }

  float minGlowIntensity = 1, maxGlowIntensity = 1;
  float animTime = 1;
  /// The graphic whose material glows.
  Ref<Graphic> glowMaterial;

 private:
  void OnStart() override { AnimateIn(); }
  void Glow(float from, float to, void (GlowAnimation::*then)());
};

/// Makes a button breathe.
class StartButtonAnimation : public Component {
 public:
  void AnimateDown() { Resize(minScale, &StartButtonAnimation::AnimateUp); }
  void AnimateUp() { Resize(1, &StartButtonAnimation::AnimateDown); }

  float minScale = 0.9f;
  float animTime = 0.7f;

 private:
  void OnStart() override;
  void Resize(float factor, void (StartButtonAnimation::*then)());

  Vec3 initialScale_{1};
};

}  // namespace Animations
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
