/*
 * Adds waves, drift and spin to a pose that other code may also write. Each step recovers the
 * resting value from what was last shown, moves it on, and shows it with the wave on top.
 */
#include "engine/animation/Idle.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

/// Steps of the golden ratio spread phases evenly, and leave the game's chance alone.
float NextPhase() {
  // The phases run 0.618, 0.236, 0.854 and so on.
  static float phase = 0;
  return phase = Wrap(phase + 0.618034f, 1);
}

}  // namespace

Idle::Idle(const IdleMotion& motion) : motion(motion), phase_(NextPhase()) {}

// If 114 was shown for a rest of 100, finding 114 gives back 100, while finding 200 means that
// someone else wrote it, and 200 is the new rest.
float Idle::Layer::Rest(float current) const {
  constexpr float ROUNDING = 1e-4f;
  const bool untouched = shown && std::abs(current - *shown) <= ROUNDING * std::max(1.0f, std::abs(current));
  return untouched ? rest : current;
}

float Idle::Layer::Show(float newRest, float newShown) {
  rest = newRest;
  shown = newShown;
  return newShown;
}

void Idle::OnLateUpdate() {
  const float step = motion.unscaled ? Time::UnscaledDelta() : Time::Delta();
  if (motion.period > 0) cycles_ = Wrap(cycles_ + step / motion.period, 1);
  Apply(std::sin((cycles_ + motion.phase.value_or(phase_)) * 2 * PI), step);
}

// With a wave and step of 0, this writes back the plain rest.
void Idle::Apply(float wave, float step) {
  const Node node = Object();
  if (motion.bob != 0 || motion.drift != Vec2()) {
    Vec2 rest = Vec2(node.AnchoredPosition().x, y_.Rest(node.AnchoredPosition().y)) + motion.drift * step;
    if (const float span = motion.wrap[1] - motion.wrap[0]; span > 0) {
      float& along = std::abs(motion.drift.x) >= std::abs(motion.drift.y) ? rest.x : rest.y;
      // With a wrap from -1600 to 1600, a position of 1610 becomes -1590.
      along = motion.wrap[0] + Wrap(along - motion.wrap[0], span);
    }
    node.SetAnchoredPosition({rest.x, y_.Show(rest.y, rest.y + motion.bob * wave)});
  }
  if (motion.sway != 0 || motion.spin != 0) {
    const float rest = std::fmod(angle_.Rest(node.Angle()) + motion.spin * step, 360.0f);
    node.SetAngle(angle_.Show(rest, rest + motion.sway * wave));
  }
  if (motion.pulse != 0) {
    const Vec2 rest(scaleX_.Rest(node.Scale().x), scaleY_.Rest(node.Scale().y));
    const Vec2 swollen = rest * (1 + motion.pulse * wave);
    node.SetScale(Vec2(scaleX_.Show(rest.x, swollen.x), scaleY_.Show(rest.y, swollen.y)));
  }
}

}  // namespace Engine
