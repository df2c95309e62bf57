#pragma once

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Particles.h"
#include "games/runner/jump/player/PlayerCameraController.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Player {

/// How a pull becomes a launch.
struct Sling {
  /// The share of the longest pull, from 0 to 1.
  float Strength(float pull) const { return pull / maxArrowMagnitude; }
  bool IsWeak(float pull) const { return Strength(pull) < minMagnitudeToLaunch; }
  float Impulse(float pull) const { return IsWeak(pull) ? 0 : Strength(pull) * maxForce; }

  /// The longest pull that counts, in world units.
  float maxArrowMagnitude = 3;
  /// The strength below which nothing is launched.
  float minMagnitudeToLaunch = 0.2f;
  float maxForce = 15;
};

/// Shows what the character does: its poses, the way it faces, and the aim.
class PlayerAnimator : public Component {
 public:
  static constexpr char LOAD_JUMP[] = "LoadJump", JUMP[] = "Jump", GROUNDED[] = "IsGrounded";
  static constexpr char AIR_VELOCITY[] = "OnAirVelocity", FALL_NO_BAG[] = "FallNoBag", ON_ROPE[] = "OnRope";

  /// Signed, in degrees.
  static float AngleBetween(Vec2 vector1, Vec2 vector2);

  bool isGrounded() const;
  /// Also zooms: in on the ground, out in the air.
  void SetGrounded(bool grounded);
  void SetLoadingJump(bool loading);
  void PerformJump();
  void SetFallNoBag(bool noBag);
  void HangOnRope();
  void LookRight() { graphicTransform.SetRotation({0, 0, 0}); }
  void LookLeft() { graphicTransform.SetRotation({0, 180, 0}); }

  /// Both directions have length 1, or 0.
  void DrawArrow(Vec3 playerToInputVector, Vec3 lastArrowDirection, float lastArrowMagnitude);
  void HideArrow();

  // Handed over by the player.
  Ref<PlayerCameraController> playerCameraController;
  Ref<Body2D> rigidbodyComponent;
  Ref<Animator> playerAnimator;
  Node lineRenderer, graphicTransform;
  Ref<Particles> aimParticles;
  Sling sling;

 private:
  void OnFixedStep() override;
  void Face(float x) { x < 0 ? LookLeft() : LookRight(); }

  float lastParticlesVelocity_ = 0, lastParticlesAngle_ = 0;
};

/// A trigger under the character. Whatever touches it is ground.
class PlayerFeet : public Component, public TriggerHandler {
 public:
  void OnTriggerEnter(Collider2D&) override;
  void OnTriggerStay(Collider2D&) override { playerAnimator->SetGrounded(true); }
  void OnTriggerExit(Ref<Collider2D>) override { playerAnimator->SetGrounded(false); }

  Ref<PlayerAnimator> playerAnimator;
  Ref<Particles> dustParticles;
  AudioClip landSound;
};

}  // namespace Player
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
