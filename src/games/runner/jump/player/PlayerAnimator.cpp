/*
 * Turns the player's state into animator parameters, facing, camera zoom and an aiming arrow with
 * a particle stream. Other code calls the setters and DrawArrow, while the fixed step reads the
 * body's velocity for the airborne pose. The feet trigger reports ground contact, which is stored
 * in the animator and read back from there.
 */
#include "games/runner/jump/player/PlayerAnimator.h"

#include "engine/animation/Animator.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Player {
namespace {

/// A smaller change of speed or angle leaves the aim's stream running.
constexpr float AIM_TOLERANCE = 0.1f;
constexpr float AIM_HEAD_START = 1.25f;

}  // namespace

float PlayerAnimator::AngleBetween(Vec2 vector1, Vec2 vector2) {
  // The angle runs from the first vector to the second, counterclockwise positive: (1, 0) to (0,
  // 1) gives 90. The lengths cancel out, and a zero vector gives 0.
  return glm::degrees(std::atan2(vector1.x * vector2.y - vector1.y * vector2.x, glm::dot(vector1, vector2)));
}

bool PlayerAnimator::isGrounded() const { return playerAnimator->GetBool(GROUNDED); }

void PlayerAnimator::SetGrounded(bool grounded) {
  playerAnimator->SetBool(GROUNDED, grounded);
  if (playerCameraController) grounded ? playerCameraController->CloseCamera() : playerCameraController->OpenCamera();
}

void PlayerAnimator::SetLoadingJump(bool loading) { playerAnimator->SetBool(LOAD_JUMP, loading); }
void PlayerAnimator::PerformJump() { playerAnimator->SetTrigger(JUMP); }
void PlayerAnimator::SetFallNoBag(bool noBag) { playerAnimator->SetBool(FALL_NO_BAG, noBag); }
void PlayerAnimator::HangOnRope() { playerAnimator->SetTrigger(ON_ROPE); }

void PlayerAnimator::DrawArrow(Vec3 playerToInputVector, Vec3 lastArrowDirection, float lastArrowMagnitude) {
  Face(lastArrowDirection.x);
  // With the default sling, a pull of 1.5 has a strength of 0.5 and a speed of 7.5.
  const float strength = sling.Strength(lastArrowMagnitude), speed = sling.Impulse(lastArrowMagnitude);
  // An input straight below the player gives 0 degrees, and one to its right gives 90.
  const float angle = -AngleBetween(playerToInputVector, {0, -1});
  const bool shown = strength > sling.minMagnitudeToLaunch;
  aimParticles->Object().SetActive(shown);
  lineRenderer.SetActive(shown);
  if (shown) {
    aimParticles->Object().SetAngle(angle);
    lineRenderer.SetAngle(angle).SetScale(strength);
    playerCameraController->SetCameraZPosition(strength, 0);
  }

  // The comparison is with the aim at the last restart, not the last call, so slow changes add up:
  // two of 0.06 degrees make 0.12 and restart the stream.
  const bool changed =
      std::abs(lastParticlesVelocity_ - speed) > AIM_TOLERANCE || std::abs(angle - lastParticlesAngle_) > AIM_TOLERANCE;
  // Hiding the stream empties it, so the same aim twice in a row starts it anew too.
  if (!changed && (!shown || aimParticles->IsPlaying())) return;
  lastParticlesVelocity_ = speed;
  lastParticlesAngle_ = angle;
  aimParticles->Clear();
  aimParticles->Stop();
  if (!shown) return;
  aimParticles->settings.speed = speed;
  aimParticles->Play();
  // The stream was just emptied, so it is run ahead to show the aim at once instead of growing
  // from nothing.
  aimParticles->FastForward(AIM_HEAD_START);
}

void PlayerAnimator::HideArrow() {
  lineRenderer.SetActive(false);
  aimParticles->Object().SetActive(false);
}

void PlayerAnimator::OnFixedStep() {
  // The solver leaves a standing body a trace of speed, which must not turn the character round.
  constexpr float STILL = 0.01f;
  if (!rigidbodyComponent) return;
  const Vec2 velocity = rigidbodyComponent->velocity;
  const bool level = std::abs(velocity.y) < STILL;
  // The added margin makes a nearly vertical flight face right; only a speed below -0.01 turns the
  // character left. At level speed it keeps the way it faced.
  if (!level) Face(velocity.x + STILL);
  playerAnimator->SetFloat(AIR_VELOCITY, level ? 0 : velocity.y);
}

void PlayerFeet::OnTriggerEnter(Collider2D&) {
  // Dust and sound belong to the enter event alone. The stay event only sets the flag again, which
  // restores it when the feet leave one of two colliders that they touch.
  playerAnimator->SetGrounded(true);
  dustParticles->Play();
  PlayEffect("JAPlayerLand", landSound);
}

}  // namespace Player
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
