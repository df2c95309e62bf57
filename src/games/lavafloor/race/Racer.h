// The racers of the volcano island: the base that every racer shares (the child's, the computers' and the parkour
// player), the racer that the child steers, and the child's racer in a race; and the "+" points that rise above them.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Clock.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/text/Label.h"
#include "games/lavafloor/Characters.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {

class WaypointGroup;

/// What a racer asks of the race it runs in. With no race, a finish scores 0 and nothing fades.
class RaceRules {
 public:
  virtual ~RaceRules() = default;
  /// The next place's score of the round, 0 when none is left.
  virtual float GetScore() = 0;
  /// The child has finished: the round ends.
  virtual void Finish() = 0;
  /// Closes (true) or opens the screen's fade.
  virtual void Fade(bool close) = 0;
  /// The course's group at that place, or none past its end.
  virtual Ref<WaypointGroup> GetWaypoint(int index) = 0;

  static inline RaceRules* current = nullptr;
};

class BasePlayer : public Component {
 public:
  void AddTotalScore(float score);
  void SetCurrentScore(float score) { currentScore = score; }
  float GetTotalScore() const { return totalScore; }
  float GetCurrentScore() const { return currentScore; }

  virtual void GroundCheck();
  virtual void Move(Vec3 velocity);
  virtual void Jump();
  virtual void Jump(float variance);
  virtual void Die();
  virtual void Stop();
  virtual void Finish();
  virtual void LookDirection(Vec3 direction);
  virtual void OnRespawn();
  virtual void ShowScoreWorldView(const std::string& text, float fontSize);
  virtual void SetOutfit() {}
  virtual void OnGameFinish();
  virtual void OnSet();
  virtual void StartGame();
  virtual void SetCanMove(bool value) { canMove = value; }
  virtual void SetJumpForce(float value) { jumpForce = value; }
  virtual float GetJumpForce() const { return jumpForce; }
  virtual bool GetFinished() const { return finished; }
  virtual void SetSpawnPosition(Vec3 position);
  virtual void SetSpawnRotation(Quat rotation);
  virtual bool GetIsPlayer() const { return false; }
  virtual bool GetCanMove() const { return canMove; }
  virtual void SetWalkAnimationActive(bool value);
  virtual void SetDeadAnimationActive(bool value);
  virtual void UpdateGroundAnimation();
  virtual void SetVictoryAnimationActive(bool victory);
  virtual void SetDefeatAnimationActive(bool defeat);

  float jumpForce = 27;
  float moveSpeed = 16;
  float rotationSpeed = 720;
  Ref<Animator3D> animator;
  uint32_t defaultMask = 1;
  Node groundCheck;
  float groundDistance = 0.5f;
  Ref<PlayerOutfit> playerOutfit;
  Characters type = Characters::EXPLORER;
  bool canMove = false;
  bool finished = false;
  float currentScore = 0;
  float totalScore = 0;
  bool onGround = false;
  Ref<Body3D> rb3d;
  Vec3 spawnPosition{0};

  /// The seconds from a death to the respawn.
  static constexpr float RESPAWN_SECONDS = 3;

 protected:
  /// When the racer's object starts.
  virtual void Setup();
  /// On each fixed physics step.
  virtual void PhysicsTick() { GroundCheck(); }
  void OnStart() override { Setup(); }
  void OnFixedStep() override { PhysicsTick(); }
  void SetBool(const std::string& name, bool value);
  /// The horizontal velocity stopped, the vertical kept.
  void StopAcross();
  /// Out of any carrier, back at the scene's root.
  void Detach();
};

class Player : public BasePlayer, public TriggerHandler3D, public CollisionHandler3D {
 public:
  bool GetIsPlayer() const override { return true; }
  void SetOutfit() override;
  void StartGame() override;

  virtual void HandleTriggerEnter(Collider3D& other);
  virtual void OnTriggerLava() {}
  virtual void OnTriggerFinish() {}
  virtual void OnTriggerPortal(Collider3D&) {}
  virtual void OnTriggerChest(Collider3D& other);
  virtual void CheckJump();

  /// Dies without coming back: for the parkour player.
  void Dead();
  float RandomPitch() const;
  bool isFemale() const { return IsFemale(type); }

  AudioClip jumpSound, dieSound, footstepSound1, footstepSound2, chestSound;
  RoutineHandle coyoteJumpDelay;
  DateTime lastFootstepOffset = Clock::Now();
  Vec3 cameraForward{0, 0, 1}, cameraRight{1, 0, 0};
  bool canCoyoteJump = true;
  bool isAirJumping = false;
  bool isFootstep1 = false;
  bool isJumping = false;
  bool isMoving = false;

  static constexpr float COYOTE_SECONDS = 0.15f;
  static constexpr int64_t FOOTSTEP_MILLISECONDS = 320;

 protected:
  void PhysicsTick() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider3D& other) override { HandleTriggerEnter(other); }
  void OnCollisionEnter(const Collision3D& collision) override;
  void OnCollisionExit(const Collision3D& collision) override;

 private:
  void DoJump();
  void PlayFootstepSounds();
};

/// The child's racer in a race: lava sends it back to its spawn behind a fade, and its finish ends the round.
class PlayerRace : public Player {
 public:
  void Finish() override;
  void OnRespawn() override;
  void OnTriggerLava() override;
};

/// The points that rise and fade above a racer.
class ScoreWorldView : public Component {
 public:
  static constexpr char TEMPLATE[] = "PointsWorldView";

  static void Show(const std::string& textValue, Vec3 position, float fontSize);
  void Animate(const std::string& textValue, float fontSize);

  float animationTime = 1.2f;
  float maxY = 3;
  Ref<Label> text;
};

/// Registers "PointsWorldView".
void RegisterRacerTemplates();

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
