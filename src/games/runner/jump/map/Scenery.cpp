/*
 * Makes a light waver through a chain of tweens, each of which starts the next when it completes,
 * and makes a tilemap transparent as it wakes.
 */
#include "games/runner/jump/map/Scenery.h"

#include "engine/core/Random.h"
#include "engine/render/Light2D.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tween/Tween.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Map {

void LightBlink::OnStart() {
  // The intensity at the start is the value that every second fade returns to.
  startIntensity_ = Object().Get<Light2D>()->intensity;
  // The random wait keeps several lights from wavering in step.
  After(Seconds(Random::Value()), [this] { CycleLightIntensityLow(); });
}

void LightBlink::CycleLightIntensityLow() {
  FadeTo(Random::Range(minLowIntensity, maxLowIntensity), &LightBlink::CycleLightIntensityHigh);
}

void LightBlink::FadeTo(float intensity, void (LightBlink::*then)()) {
  const Ref<Light2D> light = Object().Get<Light2D>();
  // Without a light no tween starts, so nothing calls the next fade and the cycle ends.
  if (!light) return;
  const float seconds = Random::Range(minAnimTime, maxAnimTime);
  const auto write = [light](float value) { light->intensity = value; };
  Tween::Value(light, light->intensity, intensity, seconds, write).OnComplete({this, then});
}

void TilemapColliderHider::OnWake() { Object().Get<Tilemap>()->color = WHITE.WithAlpha(0); }

}  // namespace Map
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
