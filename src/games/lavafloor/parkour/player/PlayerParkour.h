// The child's character in a parkour level: it runs by the stick the way the view looked when the level began, jumps
// (with a moment's grace after leaving an edge, and once more in the air), loses a heart at every hit and comes back
// at the last checkpoint.
#pragma once

#include "engine/animation/Animator3D.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Collider3D.h"
#include "framework/Vantor.h"
#include "games/lavafloor/parkour/Triggers.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
inline namespace Scripts {

class PlayerParkour : public Component, public TriggerHandler3D {
 public:
  static inline Ref<PlayerParkour> Instance;

  static constexpr float RUN_SPEED = 16;
  static constexpr float GRAVITY = 50;
  static constexpr float COYOTE_TIME = 0.15f;
  static constexpr float PORTAL_HEIGHT = 10;
  static constexpr float ARRIVAL_RUN = 8;
  static constexpr int STOMP_COINS = 10;
  static constexpr float STOMP_BOUNCE = 10;
  /// The player alone is on this layer, so that its ground probe does not find itself.
  static constexpr int LAYER = 9;

  Signal<>& onRespawn() { return onRespawn_; }

  void OnTriggerEnter(Collider3D& other) override;

  /// A hit: a heart is lost, then the player respawns, or the continue panel is offered.
  virtual void OnHit();
  /// The reward of a stomp.
  virtual void OnHitEnemy();
  void OnTriggerLava() { OnHit(); }
  void OnTriggerPortal(Collider3D& other);
  void Respawn();
  void RestartAndResetCheckpoints(bool resetCheckpoints);
  void RepositionPlayer();
  void SetCheckpoint(Vec3 position) { checkpointPosition = position; }
  void SetCanMove(bool value) { canMove = value; }
  /// Adds the jump's force, and `variance` more, to the vertical velocity.
  void Jump(float variance = 0);
  void SetKinematic(bool kinematic);
  /// The character model, which the portals and the secret areas hide.
  Node Model() const { return animator ? animator->Object() : Node(); }
  /// Once the level is won, nothing can hurt.
  bool HasFinished() const { return collidedPortal || finished_; }
  void Finish() { finished_ = true; }

  Ref<Animator3D> animator;
  Ref<Body3D> rb3d;
  AudioClip dieSound, chestSound, hitEnemyEffect, portalEffect, jumpSound;
  /// The entry portal's template.
  std::function<Node(Node parent)> portal;
  Node spawnPoint;
  Node portalObject;
  Vec3 checkpointPosition{0};
  float jumpForce = 27;
  bool onGround = false, canMove = false, invincible = false, triggerPortal = false, collidedPortal = false;

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override { Setup(); }
  void OnDestroy() override;
  void OnFixedStep() override;
  void OnUpdate() override;
  virtual void Setup();
  virtual void OnRespawn();

 private:
  void SpawnPortal();
  void SpawnPlayer(Vec3 portalPosition);
  void DestroyPortal();
  void PlayPortalSoundEffect();
  void Dead();
  void LoadAD();

  Signal<> onRespawn_;
  Vec3 forward_{0, 0, 1}, right_{1, 0, 0};
  float sinceGround_ = 1;
  bool airJumped_ = false, jumpQueued_ = false, finished_ = false, gravity_ = true;
  float facing_ = 0;
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
