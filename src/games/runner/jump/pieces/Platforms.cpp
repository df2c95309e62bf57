/*
 * Drives three kinds of platform. A destructible one goes from shake to fall to fade, each stage
 * starting the next. An invisible one starts a routine that samples the sender's speed and turns
 * it into alpha until the sender stops or is gone. A travelling one steps its body along an axis
 * in each fixed step and turns near its bounds.
 */
#include "games/runner/jump/pieces/Platforms.h"

#include "engine/core/Time.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tween/Tween.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Obstacles {
namespace {

constexpr float FALL_GRAVITY_SCALE = 2;
constexpr float SEND_INTERVAL = 0.1f;
constexpr float TURNING_DISTANCE = 0.1f;

bool AreEqual(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) < 1e-10f; }

}  // namespace

void DestructiblePlatform::Shake() {
  // The flag is never cleared, so later touches cannot restart the sequence.
  if (std::exchange(isShaking_, true)) return;
  onShake.Emit();
  Tween::Rotate(Object(), shakeIntensity, shakeTime)
      .Ease(Ease::Shake)
      .PingPong(shakeLoop)
      .OnComplete({this, &DestructiblePlatform::Fall});
}

void DestructiblePlatform::Fall() {
  Body2D& body = *Object().Get<Body2D>();
  body.type = Body2D::Type::Dynamic;
  body.gravityScale = FALL_GRAVITY_SCALE;
  onFall.Emit();
  StartRoutine(Disappear());
}

Routine DestructiblePlatform::Disappear() {
  co_await Seconds(disappearDelay);
  const Ref<Tilemap> tilemap = Object().Get<Tilemap>();
  const TweenHandle fade = Tween::Value(tilemap, 1, 0, disappearTime, [tilemap](float a) { tilemap->color.a = a; });
  // The object must outlast the fade, since the tween writes to its tilemap. With the default
  // times it goes about 1.25 s after the fall begins.
  co_await fade;
  Destroy(Object());
}

void InvisiblePlatform::SetAlpha(float value) {
  // With the defaults, a speed of 10 gives 100 * 0.005 = 0.5. A speed of 5 gives 0.125, which is
  // raised to 0.2, and one of 15 gives 1.125, which is cut to 1.
  const float alpha = multiplierAlpha * value;
  Object().Get<Tilemap>()->color.a = alpha > maxAlpha ? maxAlpha : std::max(alpha, minAlpha);
}

void InvisiblePlatform::OnLateUpdate() {
  const Ref<InvisiblePlatformSender> sender = InvisiblePlatformSender::Instance;
  if (!sender || sender->isSending || !sender->IsMoving()) return;
  // Set before the routine starts, so that later frames do not start another while it runs.
  sender->isSending = true;
  StartRoutine(sender->Send());
}

float InvisiblePlatformSender::SquaredSpeed() const {
  const Ref<Body2D> body = Object().Get<Body2D>();
  return body ? glm::dot(body->velocity, body->velocity) : 0;
}

Routine InvisiblePlatformSender::Send() {
  // The platform runs this routine, and may outlive the sender.
  const Ref<InvisiblePlatformSender> self = this;
  // The sender is tested before its speed is read, because it may have gone during the wait.
  while (self && IsMoving()) {
    InvisiblePlatform::Instance->SetAlpha(SquaredSpeed());
    co_await Seconds(SEND_INTERVAL);
  }
  InvisiblePlatform::Instance->SetAlpha(0);
  if (self) isSending = false;
}

void Movement::Advance(float low, float high) {
  Body2D& body = *Object().Get<Body2D>();
  const Vec2 step = direction * Time::FIXED_STEP * speed;
  body.MovePosition(body.Position() + step);
  // The position is still the one before the move, so the step is added to get the place that the
  // body is heading for.
  const float place = glm::dot(Vec2(Object().Position()) + step, forward_);
  // With a high bound of 5, a place of 4.95 is 0.05 away and turns the body. The direction is
  // tested too, or a body still close to the bound would turn again on the next step.
  if (AreEqual(direction, forward_) && std::abs(high - place) < TURNING_DISTANCE) direction = -forward_;
  if (AreEqual(direction, -forward_) && std::abs(low - place) < TURNING_DISTANCE) direction = forward_;
}

}  // namespace Obstacles
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
