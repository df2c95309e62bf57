#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Particles.h"
#include "games/runner/slime/data/ObjectTemplate.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// A row that falls towards the bubble while the run goes on, and carries the pick-ups ahead of it.
class Obstacle : public Component {
 public:
  void SetSpeed(float value) { speed = value; }
  void DestroyMyself() { Destroy(Object()); }
  void OnGameLose();

  std::vector<Ref<Collider2D>> colliders;
  /// Between these its x is drawn.
  float maxLeft = 0, maxRight = 0;
  /// Takes the trunks of the region at hand.
  bool levelUpSprites = false;
  float speed = 0;

 protected:
  /// How far to either side of its lane a pick-up may lie.
  static constexpr float LANE_SPREAD = 1.2f;

  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  virtual Vec2 Jitter() const;
  virtual void PlaceFestivalCoins(const ObjectTemplate& cluster);
  Node Carry(const ObjectTemplate& pickUp, Node lane, Vec2 offset) const;

 private:
  void DisableColliders();

  bool movingDownAnimated = false;
};

/// Pushes the bubble sideways, as hard as the child can.
class PushingZone : public Component, public TriggerHandler {
 public:
  void OnTriggerStay(Collider2D& other) override;

  bool pushingRight = false;
};

/// A row with a frog on one side, who blows the bubble away from it.
class ObstacleFrog : public Obstacle {
 public:
  static constexpr char ADK_FROG_ENEMY[] = "FROG_ENEMY";

  ObstacleFrog() { levelUpSprites = true; }
  void OnGamePause();
  void OnGameResume();

  std::vector<Ref<Particles>> particleSystems;
  /// Laid out for the left side; its object is mirrored for the right.
  Ref<PushingZone> pushingZone;
  Node leftSide, rightSide;
  AudioClip frogEnemy;

 protected:
  void OnStart() override;
  void OnDestroy() override;
  Vec2 Jitter() const override;
  void PlaceFestivalCoins(const ObjectTemplate& cluster) override;
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
