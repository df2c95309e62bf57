// The computers' racers, and the course that they follow: groups of waypoints in the race's order.
#pragma once

#include "games/lavafloor/race/Racer.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {

enum class WaypointType { SINGLE = 0, GROUP = 1 };
enum class WaypointAction { GO = 0, WAIT = 1 };

struct WaypointItem {
  Node gameobject;
  /// Still free; a bot that takes it as its finish place clears it.
  bool active = true;
};

class WaypointGroup : public Component {
 public:
  bool IsTypeGroup() const { return type == WaypointType::GROUP; }
  bool GetIsFinish() const { return isFinish; }

  WaypointType type = WaypointType::SINGLE;
  WaypointAction actionOnReach = WaypointAction::GO;
  bool isFinish = false;
  std::vector<WaypointItem> waypoints;
};

/// On a rotating platform's entry: the group that travels with the platform.
class WaypointReference : public Component {
 public:
  Ref<WaypointGroup> waypoint;
};

class Bot : public BasePlayer, public TriggerHandler3D, public CollisionHandler3D {
 public:
  void Finish() override;
  void OnRespawn() override;
  void SetOutfit() override;
  void OnGameFinish() override;
  void OnSet() override;
  void StartGame() override;

  void UpdateNextWaypointPosition();
  void OnReachWaypoint();
  /// Starts the run to the target, or starts it again.
  void Move();
  using BasePlayer::Move;
  void GetWaypointPosition();
  void StopGetWaypointPosition();
  /// Whether it stands on a rotating platform, between its entry and its exit.
  bool IsRiding() const { return riding_; }

  float jumpForceRandMin = 0, jumpForceRandMax = 2;
  float waypointDistanceOffset = 1.5f;
  int currentWaypoint = 0;
  Vec3 waypointPos{0};
  Ref<WaypointGroup> waypoint;
  Ref<Collider3D> capsuleCollider;
  bool getWaypointPosition = false;

  static inline std::vector<int> outfitsSelected;

  /// The seconds after a bump at a waiting group until the bot runs again.
  static constexpr float BUMP_SECONDS = 1;

 protected:
  void Setup() override;
  void PhysicsTick() override;
  void OnTriggerEnter(Collider3D& other) override;
  void OnCollisionEnter(const Collision3D& collision) override;

 private:
  Routine MoveLoop();
  Routine TrackLoop();
  void StopMoving();
  /// Stopped at a group that says wait, with no run under way.
  bool IsWaiting() const;

  RoutineHandle move_, track_;
  bool riding_ = false;
};

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
