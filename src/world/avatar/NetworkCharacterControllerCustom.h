// The avatar's walk: speed by how far the stick leans, braking when it is let go, gravity, jumps with their time-outs,
// turning towards where it goes as the camera sees it, and climbing. Its position and turn are the kit's networked
// transform; its vertical speed and whether it stands are networked too.
#pragma once

#include "engine/net/Components.h"
#include "engine/physics3d/CharacterController.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;
using namespace Engine::Net;

class NetworkCharacterControllerCustom : public NetworkTransform {
 public:
  static constexpr float SPEED_OFFSET = 0.1f;

  /// One tick of walking: `dir` is the stick, `targetRotation` the camera's turn.
  virtual void Move(Vec2 dir, Quat targetRotation);
  /// The vertical step of one tick, after `Move`.
  virtual void Jump(bool jump);
  virtual void Climbing(Vec2 dir, Quat targetRotation);
  virtual float GetSpeed(Vec2 dir);
  virtual Vec3 GetTargetDirection(Vec2 dir, Quat targetRotation);

  Vec3 GetVelocity() const { return velocity_; }
  void SetVelocity(Vec3 value) { velocity_ = value; }
  bool IsGrounded() const { return grounded_; }
  void SetGrounded(bool value) { grounded_ = value; }
  Ref<CharacterController> Controller() const { return controller_; }
  /// The teleport's own smoothing data.
  Vec3 LinearVelocity() const { return velocity_; }
  Vec3 AngularVelocity() const { return {0, 0, RotationSpeed}; }

  float Braking = 10;
  float Speed = 0;
  float MaxSpeed = 50;
  float MinSpeed = 20;
  float ClimbingSpeed = 30;
  float Gravity = -55;
  float FallTimeoutDelta = 0;
  float FallTimeout = 0.15f;
  /// Written by the super jump and the jump pads; the walk does not read it.
  float JumpImpulse = 25;
  float JumpHeight = 6.5f;
  float JumpTimeoutDelta = 0;
  float JumpTimeout = 0.05f;
  float RotationSpeed = 50;

 protected:
  void OnWake() override;
  void Spawned() override;

 private:
  void FindController();
  void MoveBy(Vec3 motion);

  NetVector3 velocity_{this};
  NetBool grounded_{this};
  Vec3 motion_{0};
  float rotationSmoothTime_ = 0.03f;
  float rotationVelocity_ = 0;
  float targetRotation_ = 0;
  Ref<CharacterController> controller_;
};

/// Critically damped easing of an angle towards a target, over about `smoothTime`; `velocity` carries its state.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace Vantor::Kelvaro::Metaverse
