/*
 * Runs the computers' racers along the course's waypoints. UpdateNextWaypointPosition() turns the
 * index currentWaypoint into a target point, MoveLoop() steers to it one fixed step at a time, and
 * OnReachWaypoint() either moves the index on and starts the next run or stops at a group that
 * says wait. Triggers on the course cut into this chain to make the bot jump, ride a turning
 * platform, die or finish. During a ride TrackLoop() keeps rewriting waypointPos, which the run
 * and the check on a waiting bot both read.
 */
#include "games/lavafloor/race/Bot.h"

#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "framework/platform/Extensions.h"
#include "games/lavafloor/Markers.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {

void Bot::Setup() {
  BasePlayer::Setup();
  capsuleCollider = Object().Get<Collider3D>();
}

void Bot::PhysicsTick() {
  BasePlayer::PhysicsTick();
  // Nothing rubs a racer, so a waiting bot must be held: a bump from another would slide it away for good. One that
  // the others have pushed out of reach of its point walks back to it, or it would never meet a platform's exit.
  if (!IsWaiting()) return;
  // The same distance ends MoveLoop(), so the two agree: with the template's 1.6, a bot at 1.5 is
  // held and one pushed to 1.7 runs back.
  if (glm::distance(Object().WorldPosition(), waypointPos) > waypointDistanceOffset) {
    Move();
  } else {
    StopAcross();
  }
}

bool Bot::IsWaiting() const {
  return !move_ && canMove && !finished && waypoint && waypoint->actionOnReach == WaypointAction::WAIT;
}

void Bot::StartGame() {
  BasePlayer::StartGame();
  if (capsuleCollider) capsuleCollider->isTrigger = false;
  StopGetWaypointPosition();
  riding_ = false;
  UpdateNextWaypointPosition();
  Move();
}

void Bot::UpdateNextWaypointPosition() {
  if (!canMove) return;
  waypoint = RaceRules::current ? RaceRules::current->GetWaypoint(currentWaypoint) : Ref<WaypointGroup>();
  if (!waypoint) return;
  if (!waypoint->IsTypeGroup() || waypoint->waypoints.empty()) {
    waypointPos = waypoint->Object().WorldPosition();
    return;
  }
  std::vector<WaypointItem*> choice;
  if (waypoint->GetIsFinish()) {
    // The pointers lead into the group itself, so clearing active below takes the place for the
    // other bots too. Of four free places, the second bot chooses among three.
    for (WaypointItem& item : waypoint->waypoints) {
      if (item.active) choice.push_back(&item);
    }
  }
  // Outside a finish group any item will do; so, in one, will any once every place is taken (a bot that comes round
  // again after the lava took one already).
  if (choice.empty()) {
    for (WaypointItem& item : waypoint->waypoints) choice.push_back(&item);
  }
  WaypointItem& picked = *Random::Pick(choice);
  if (waypoint->GetIsFinish()) picked.active = false;
  waypointPos = picked.gameobject ? picked.gameobject.WorldPosition() : waypoint->Object().WorldPosition();
}

void Bot::Move() {
  // A run already under way ends first, or two loops would steer the same body.
  move_.Stop();
  move_ = StartRoutine(MoveLoop());
}

Routine Bot::MoveLoop() {
  for (;;) {
    const Vec3 at = Object().WorldPosition();
    const float distance = glm::distance(at, waypointPos);
    if (!IsEnabled() || !canMove || distance <= waypointDistanceOffset) break;
    // The direction includes height, but only x and z are used, so a bot above its target moves
    // slower across: 4 away and 3 up gives 4 / 5 of moveSpeed, 10.4 of 13. The body's own vertical
    // speed is passed on, which keeps jumps and falls going.
    const Vec3 dir = distance < 0.00001f ? Vec3(0) : (waypointPos - at) / distance;
    const float rise = rb3d ? rb3d->velocity.y : 0;
    BasePlayer::Move({dir.x * moveSpeed, rise, dir.z * moveSpeed});
    LookDirection({dir.x, 0, dir.z});
    SetWalkAnimationActive(rb3d && (rb3d->velocity.x != 0 || rb3d->velocity.z != 0));
    co_await NextFixedStep();
  }
  // Cleared before the call below, whose Move() would otherwise stop the very routine that is
  // running. IsWaiting() also needs it empty.
  move_ = {};
  OnReachWaypoint();
}

void Bot::OnReachWaypoint() {
  if (finished || !canMove || !waypoint) return;
  if (waypoint->actionOnReach == WaypointAction::WAIT) {
    Stop();
    return;
  }
  ++currentWaypoint;
  UpdateNextWaypointPosition();
  Move();
}

void Bot::GetWaypointPosition() {
  getWaypointPosition = true;
  track_.Stop();
  track_ = StartRoutine(TrackLoop());
}

Routine Bot::TrackLoop() {
  while (IsEnabled() && getWaypointPosition) {
    // Takes the group's own position, not that of an item in it.
    if (waypoint) waypointPos = waypoint->Object().WorldPosition();
    co_await NextFixedStep();
  }
}

void Bot::StopGetWaypointPosition() {
  getWaypointPosition = false;
  track_.Stop();
  track_ = {};
}

void Bot::StopMoving() {
  move_.Stop();
  move_ = {};
}

void Bot::OnTriggerEnter(Collider3D& other) {
  if (!IsEnabled()) return;
  const Ref<TriggerReference> marker = other.Object().Get<TriggerReference>();
  if (!marker) return;
  switch (marker->trigger) {
    case TriggerReference::Triggers::FINISH:
      if (!finished) Finish();
      break;
    case TriggerReference::Triggers::JUMP:
      Jump(Random::Range(jumpForceRandMin, jumpForceRandMax));
      break;
    case TriggerReference::Triggers::LAVA:
      StopGetWaypointPosition();
      riding_ = false;
      currentWaypoint = 0;
      Die();
      break;
    case TriggerReference::Triggers::ROTATORY_ENTER: {
      // A bot jumps as it enters and can drop back in: only the first entry of a ride counts.
      if (riding_) break;
      riding_ = true;
      // The riding group follows its platform's middle in the course's list. With the middle at
      // index 4, entry makes it 5 and the exit 6, the next platform.
      ++currentWaypoint;
      if (const Ref<WaypointReference> reference = other.Object().Get<WaypointReference>()) {
        waypoint = reference->waypoint;
      }
      Jump();
      GetWaypointPosition();
      Move();
      Object().SetParent(other.Object(), true);
      break;
    }
    case TriggerReference::Triggers::ROTATORY_EXIT:
      if (!riding_) break;
      riding_ = false;
      // Must come before the next target is picked, or TrackLoop() would overwrite the picked
      // item's point with the group's middle.
      StopGetWaypointPosition();
      Detach();
      ++currentWaypoint;
      UpdateNextWaypointPosition();
      Move();
      Jump();
      break;
    case TriggerReference::Triggers::CHEST:
      Destroy(other.Object());
      break;
    default:
      break;
  }
}

void Bot::OnCollisionEnter(const Collision3D& collision) {
  if (!IsEnabled() || !collision.other || !Marrek::Extensions::IsPlayer(collision.other->Object())) return;
  if (!waypoint || waypoint->actionOnReach != WaypointAction::WAIT) return;
  // A bot still within reach of its point ends this run at the first check, and OnReachWaypoint()
  // stops it again.
  After(Seconds(BUMP_SECONDS), [this] {
    SetWalkAnimationActive(true);
    Move();
  });
}

void Bot::Finish() {
  BasePlayer::Finish();
  SetCanMove(false);
  StopAcross();
  // As a trigger the capsule no longer rests on the floor; a kinematic body isn't pulled down by
  // gravity, so the bot stays where it finished.
  if (rb3d) rb3d->type = Body3D::Type::Kinematic;
  if (capsuleCollider) capsuleCollider->isTrigger = true;
  currentWaypoint = 0;
}

void Bot::OnRespawn() {
  if (!IsEnabled() || finished) {
    SetDeadAnimationActive(false);
    return;
  }
  BasePlayer::OnRespawn();
  StopGetWaypointPosition();
  UpdateNextWaypointPosition();
  Move();
}

void Bot::SetOutfit() {
  if (!playerOutfit) return;
  const PlayerOutfit::Dressed dressed = playerOutfit->SetOutfitBOT(outfitsSelected, Object());
  type = dressed.type;
  animator = dressed.animator;
}

void Bot::OnGameFinish() {
  currentWaypoint = 0;
  waypointPos = Vec3(0);
  StopMoving();
  StopGetWaypointPosition();
  riding_ = false;
  SetWalkAnimationActive(false);
  BasePlayer::OnGameFinish();
}

void Bot::OnSet() {
  BasePlayer::OnSet();
  currentWaypoint = 0;
  StopGetWaypointPosition();
  waypointPos = Vec3(0);
  StopMoving();
  riding_ = false;
  SetWalkAnimationActive(false);
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
