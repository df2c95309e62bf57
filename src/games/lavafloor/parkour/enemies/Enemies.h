// The creatures of the parkour levels. Each decides whether the player landed on it (it dies and the player bounces
// with a reward) or ran into it (a heart is lost).
#pragma once

#include "engine/animation/Animator3D.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics3d/Collider3D.h"
#include "games/lavafloor/parkour/props/Props.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
inline namespace Scripts {

class PlayerParkour;

class LavaFloorEnemy : public Component {
 public:
  virtual void Die();
  bool isDead = false;
  Template puffEffect;

 protected:
  /// The parkour player behind a collider, if it is the player's.
  static PlayerParkour* PlayerOf(Node node);
  /// A puff where the enemy was, unless its whole scene is going.
  void OnDestroy() override;
};

/// Flies to and fro between its turn markers and spits fireballs.
class Bat : public LavaFloorEnemy, public TriggerHandler3D, public CollisionHandler3D {
 public:
  void OnTriggerEnter(Collider3D& other) override;
  void OnCollisionEnter(const Collision3D& collision) override;
  void Die() override;
  void SpitFire();
  void SpawnFireBall();

  Node fatherObject;
  Ref<Animator3D> animatedBat;
  bool canMove = true;
  float speed = 5;
  bool canSpitFire = true;
  Template fireBallTemplate, explodeEffect;
  Node fireBallPoint;
  float delayForFire = 3;
  Ref<AudioSource> mySource;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

/// Turns to the player and bites when it comes close.
class Ghost : public LavaFloorEnemy, public TriggerHandler3D, public CollisionHandler3D {
 public:
  static constexpr float STRIKE_AFTER = 0.4f, BITE_TIME = 1.1f;
  void OnTriggerEnter(Collider3D& other) override;
  void OnCollisionEnter(const Collision3D& collision) override;
  void Die() override;
  void LookAtPlayer();
  void BiteAttack();
  void DisableColliders();

  Ref<Animator3D> animator;
  Ref<Collider3D> biteCollider, bitingCollider, deathCollider;
  Ref<AudioSource> mySource;
  bool isBiteAttcking = false;

 protected:
  void OnUpdate() override { LookAtPlayer(); }
};

/// Spins, harmful, along its waypoints and rests at the last.
class RockGolem : public LavaFloorEnemy, public TriggerHandler3D, public CollisionHandler3D {
 public:
  static constexpr float LEG_SPEED = 10, REST_LAST = 1.5f, REST = 0.3f;
  void OnTriggerEnter(Collider3D& other) override;
  void OnCollisionEnter(const Collision3D& collision) override;
  void Die() override;
  void DisableColliders();

  float moveSpeed = 1;
  Ref<Animator3D> animator;
  Ref<Collider3D> hitCollider, bodyCollider;
  std::vector<Node> waypoints;
  Ref<AudioSource> mySource;
  RoutineHandle moveCoroutine;

 protected:
  void OnStart() override;

 private:
  Routine Move();
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
