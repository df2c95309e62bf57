// Platforms that break, that show only while the character moves, and that travel.
#pragma once

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "games/runner/jump/Jump.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Obstacles {

/// A tilemap with a body that shakes at the first touch, then falls and fades away.
class DestructiblePlatform : public Component, public CollisionHandler {
 public:
  void Shake();
  void Fall();
  Routine Disappear();

  void OnCollisionEnter(const Collision2D&) override { Shake(); }

  /// In degrees.
  float shakeIntensity = 0.2f;
  float shakeTime = 0.2f;
  int shakeLoop = 3;
  float disappearDelay = 1, disappearTime = 0.25f;
  Signal<> onShake, onFall;

 private:
  bool isShaking_ = false;
};

/// A tilemap that is the easier to see the faster the sender moves.
class InvisiblePlatform : public Component {
 public:
  static inline Ref<InvisiblePlatform> Instance;

  /// `value` is a squared speed.
  void SetAlpha(float value);

  float maxAlpha = 1, minAlpha = 0.2f, multiplierAlpha = 0.005f;

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override { SetAlpha(0); }
  void OnLateUpdate() override;
};

/// Marks the body whose speed lights the invisible platform up.
class InvisiblePlatformSender : public Component {
 public:
  static inline Ref<InvisiblePlatformSender> Instance;

  bool IsMoving() const { return SquaredSpeed() > 0; }
  Routine Send();

  bool isSending = false;

 private:
  void OnWake() override { Instance = this; }
  float SquaredSpeed() const;
};

/// Moves a body to and fro along one axis. A step must stay below 0.2 units, or it misses its bounds.
class Movement : public Component {
 public:
  Vec2 direction;
  /// Units a second.
  float speed = 1;

 protected:
  explicit Movement(Vec2 forward) : direction(forward), forward_(forward) {}
  /// The bounds are local positions on the axis.
  void Advance(float low, float high);

 private:
  Vec2 forward_;
};

class MovementHorizontal : public Movement {
 public:
  MovementHorizontal() : Movement({1, 0}) {}

  float leftX = 0, rightX = 0;

 private:
  void OnFixedStep() override { Advance(leftX, rightX); }
};

class MovementVertical : public Movement {
 public:
  MovementVertical() : Movement({0, 1}) {}

  float downY = 0, upY = 0;

 private:
  void OnFixedStep() override { Advance(downY, upY); }
};

}  // namespace Obstacles
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
