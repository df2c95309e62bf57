/*
 * Moves the avatar's capsule one tick at a time. `Move` reads whether it stands, applies gravity
 * in the air, and joins heading, speed and fall into one motion. `Jump` then sets the vertical
 * velocity that the next `Move` uses.
 */
#include "world/avatar/NetworkCharacterControllerCustom.h"

#include "engine/core/Time.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

constexpr float NO_INPUT = 1e-10f;

// Compares the squared length, so a stick leaning less than 0.00001 counts as let go.
bool IsZero(Vec2 dir) { return glm::dot(dir, dir) < NO_INPUT; }

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // Approximates e^-x, which keeps the easing stable for long frames. From 0 towards 90 at rest,
  // with 0.03 s to smooth and a frame of 0.02 s, x is 1.33, the decay 0.267 and the result about
  // 34.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never past the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = deltaTime > 0 ? (result - target) / deltaTime : 0;
  }
  return result;
}

void NetworkCharacterControllerCustom::OnWake() {
  FindController();
  // The kit writes the heard pose with the capsule off, so that the write is a jump and not a sweep.
  beforeWrite = {this, [this] {
                   if (controller_) controller_->SetEnabled(false);
                 }};
  afterWrite = {this, [this] {
                  if (controller_) controller_->SetEnabled(true);
                }};
}

void NetworkCharacterControllerCustom::Spawned() {
  NetworkTransform::Spawned();
  FindController();
  MoveBy(Vec3(0));
}

void NetworkCharacterControllerCustom::FindController() {
  if (!controller_) controller_ = Object().Get<CharacterController>();
}

void NetworkCharacterControllerCustom::MoveBy(Vec3 motion) {
  motion_ = motion;
  if (controller_) controller_->Move(motion);
}

void NetworkCharacterControllerCustom::Move(Vec2 dir, Quat targetRotation) {
  const float dt = NetworkRunner::DeltaTime();
  const bool grounded = controller_ && controller_->IsGrounded();
  SetGrounded(grounded);
  Vec3 velocity = GetVelocity();
  if (!grounded) {
    velocity.y += Gravity * dt;
    SetVelocity(velocity);
  }
  const Vec3 direction = GetTargetDirection(dir, targetRotation);
  Speed = GetSpeed(dir);
  Vec3 motion = direction * Speed * dt;
  motion.y += velocity.y * dt;
  MoveBy(motion);
}

Vec3 NetworkCharacterControllerCustom::GetTargetDirection(Vec2 dir, Quat targetRotation) {
  if (!IsZero(dir)) {
    // The camera's yaw, from where it looks: Euler angles read back from a turn put it within [-90, 90].
    const Vec3 forward = targetRotation * Vec3(0, 0, 1);
    const float yaw = Wrap(glm::degrees(std::atan2(forward.x, forward.z)), 360);
    // Stick forward is 0 degrees and stick right is 90, counted from where the camera looks.
    targetRotation_ = glm::degrees(std::atan2(dir.x, dir.y)) + yaw;
    const float current = Object().Rotation().y;
    // Takes the shorter way round: from 350 to 10 the difference wraps to 20, and from 10 to 350
    // it is 340, which becomes -20.
    float delta = Wrap(targetRotation_ - current, 360);
    if (delta > 180) delta -= 360;
    const float turned = SmoothDamp(current, current + delta, rotationVelocity_, rotationSmoothTime_, Time::Delta());
    Object().SetRotation({0, turned, 0});
  }
  // Without input the last heading stays, so braking carries on in that direction. The walk
  // follows the target at once, while the visible turn eases after it.
  const float heading = glm::radians(targetRotation_);
  return {std::sin(heading), 0, std::cos(heading)};
}

float NetworkCharacterControllerCustom::GetSpeed(Vec2 dir) {
  if (IsZero(dir)) {
    if (Speed < SPEED_OFFSET) return 0;
    // Loses a share of the speed each tick: at 0.02 s and a braking of 10 that is a fifth, so 50
    // becomes 40, then 32. Below SPEED_OFFSET it drops to 0.
    return Speed + (0 - Speed) * std::clamp(NetworkRunner::DeltaTime() * Braking, 0.0f, 1.0f);
  }
  // Half a lean gives 20 + 0.5 * 30 = 35 with the default speeds.
  return MinSpeed + std::min(glm::length(dir), 1.0f) * (MaxSpeed - MinSpeed);
}

void NetworkCharacterControllerCustom::Jump(bool jump) {
  const float dt = NetworkRunner::DeltaTime();
  Vec3 velocity = GetVelocity();
  if (IsGrounded()) {
    FallTimeoutDelta = FallTimeout;
    // `Move` adds no gravity on the ground, so this small downward speed keeps the capsule pressed
    // to it.
    if (velocity.y < 0) velocity.y = -2;
    // The take-off speed that just reaches JumpHeight: the root of 6.5 * 2 * 55 is about 26.7.
    if (JumpTimeoutDelta <= 0 && jump) velocity.y = std::sqrt(JumpHeight * -2 * Gravity);
    if (JumpTimeoutDelta >= 0) JumpTimeoutDelta -= dt;
  } else {
    // Refilled in the air and run down only on the ground, so a new jump has to wait this long
    // after landing.
    JumpTimeoutDelta = JumpTimeout;
    if (FallTimeoutDelta >= 0) FallTimeoutDelta -= dt;
  }
  SetVelocity(velocity);
}

void NetworkCharacterControllerCustom::Climbing(Vec2 dir, Quat) {
  const float dt = NetworkRunner::DeltaTime();
  // Leaves the velocity out, so gravity does not pull while climbing.
  MoveBy({0, dir.y * ClimbingSpeed * dt, dir.x * ClimbingSpeed * dt});
}

}  // namespace Vantor::Kelvaro::Metaverse
