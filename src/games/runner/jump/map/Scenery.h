// Two small behaviours of the mine's scenery.
#pragma once

#include "games/runner/jump/Jump.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Map {

/// Lets the 2D light of its object waver, without end.
class LightBlink : public Component {
 public:
  static constexpr float minAnimTime = 0.5f, maxAnimTime = 2;

  void CycleLightIntensityLow();
  void CycleLightIntensityHigh() { FadeTo(startIntensity_, &LightBlink::CycleLightIntensityLow); }

  float minLowIntensity = 0.5f, maxLowIntensity = 2;

 private:
  void OnStart() override;
  void FadeTo(float intensity, void (LightBlink::*then)());

  float startIntensity_ = 0;
};

/// Makes a tilemap that is only there to collide invisible.
class TilemapColliderHider : public Component {
 private:
  void OnWake() override;
};

}  // namespace Map
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
