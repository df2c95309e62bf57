/*
 * Drives the bat, the ghost and the rock golem, and decides by contact who gets hurt. In the
 * handlers that kill, a player off the ground stomps the enemy: its Die runs, then the player's
 * OnHitEnemy. The other contacts hurt the player or, for the ghost, first start a bite. The shared
 * Die sets isDead at once while the object stays until a delay destroys it, so handlers and late
 * steps test that flag.
 */
#include "games/lavafloor/parkour/enemies/Enemies.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Body3D.h"
#include "framework/platform/Extensions.h"
#include "games/lavafloor/parkour/level/ParkourLevel.h"
#include "games/lavafloor/parkour/player/PlayerParkour.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
inline namespace Scripts {
namespace {

constexpr float BAT_GONE_AFTER = 1.01f, GHOST_GONE_AFTER = 1.01f, GOLEM_GONE_AFTER = 2;
constexpr float SPIT_AFTER = 0.5f;

float Pitch() { return Random::Range(0.77f, 1.0f); }

void Play(const Ref<AudioSource>& source) {
  if (!source) return;
  source->pitch = Pitch();
  source->Play();
}

}  // namespace

// The overrides call this first, and the contact handlers test isDead before they call Die, so a
// kill is counted once.
void LavaFloorEnemy::Die() {
  isDead = true;
  if (ParkourInfoController::Instance) ParkourInfoController::Instance->AddKilledEnemy();
}

PlayerParkour* LavaFloorEnemy::PlayerOf(Node node) {
  if (!Marrek::Extensions::IsPlayer(node)) return nullptr;
  const Ref<PlayerParkour> player = node.Get<PlayerParkour>();
  return player ? player.Get() : nullptr;
}

void LavaFloorEnemy::OnDestroy() {
  // Skipped while the stage unloads, so that leaving the level does not spawn puffs into a scene
  // that is going away.
  if (!Stage::IsUnloading(Object())) Spawn(puffEffect, Object(), Object().WorldPosition(), Object().Rotation());
}

void Bat::OnStart() {
  Tween::Delay(this, delayForFire, [this] { SpitFire(); });
}

void Bat::OnUpdate() {
  if (!canMove) return;
  Object().SetPosition(Object().Position() + Object().Orientation() * Vec3(0, 0, speed * Time::Delta()));
}

void Bat::OnTriggerEnter(Collider3D& other) {
  const std::string& name = other.Object().Name();
  // Markers on the course turn the bat by their names: the sign of speed reverses the flight, and
  // the z scale mirrors the model to match.
  if (name == "BatBackward") {
    speed = -5;
    if (animatedBat) animatedBat->Object().SetScale(Vec3(1, 1, -1));
  } else if (name == "BatForward") {
    speed = 5;
    if (animatedBat) animatedBat->Object().SetScale(Vec3(1, 1, 1));
  }
  PlayerParkour* player = PlayerOf(other.Object());
  if (!player || player->onGround || isDead) return;
  Die();
  player->OnHitEnemy();
}

void Bat::OnCollisionEnter(const Collision3D& collision) {
  if (!collision.other || isDead) return;
  PlayerParkour* player = PlayerOf(collision.other->Object());
  // An airborne player is left to OnTriggerEnter, which treats the touch as a stomp.
  if (player && player->onGround) player->OnHit();
}

void Bat::Die() {
  LavaFloorEnemy::Die();
  canSpitFire = false;
  canMove = false;
  if (const Ref<BoxCollider3D> box = Object().Get<BoxCollider3D>()) box->SetEnabled(false);
  if (const Ref<Body3D> body = Object().Get<Body3D>()) body->type = Body3D::Type::Kinematic;
  if (animatedBat) animatedBat->SetTrigger("Die");
  speed = 0;
  // Where the bat hangs under a fatherObject, that node is destroyed instead of the bat alone, so
  // the holder does not stay behind in the level.
  const Node father = fatherObject ? fatherObject : Object();
  Tween::Delay(this, BAT_GONE_AFTER, [father] { Destroy(father); });
}

void Bat::SpitFire() {
  if (!canSpitFire) return;
  Tween::Delay(this, SPIT_AFTER, [this] {
    // A spit that was due when the bat died stays in its throat.
    if (!isDead) SpawnFireBall();
  });
  Play(mySource);
  if (animatedBat) animatedBat->SetTrigger("Soundwave Attack");
  Tween::Delay(this, delayForFire, [this] { SpitFire(); });
}

void Bat::SpawnFireBall() {
  const Node point = fireBallPoint ? fireBallPoint : Object();
  // glm gives these angles in radians, while Spawn is handed degrees.
  const Vec3 turn = glm::degrees(glm::eulerAngles(point.WorldOrientation()));
  Spawn(fireBallTemplate, Object(), point.WorldPosition(), turn);
  Spawn(explodeEffect, Object(), point.WorldPosition(), turn);
}

void Ghost::LookAtPlayer() {
  if (!PlayerParkour::Instance) return;
  const Vec3 way = PlayerParkour::Instance->Object().WorldPosition() - Object().WorldPosition();
  // With the player straight above or below there is no direction to turn to, so the ghost keeps
  // its old one. Otherwise a player toward +z gives 0 degrees and one toward +x gives 90.
  if (glm::length(Vec2(way.x, way.z)) < 0.001f) return;
  Object().SetRotation({0, glm::degrees(std::atan2(way.x, way.z)), 0});
}

void Ghost::OnTriggerEnter(Collider3D& other) {
  PlayerParkour* player = PlayerOf(other.Object());
  if (!player || isDead) return;
  // The first touch only starts a bite; a touch that begins while the bite lasts hurts.
  if (isBiteAttcking) {
    player->OnHit();
  } else {
    BiteAttack();
  }
}

void Ghost::OnCollisionEnter(const Collision3D& collision) {
  if (!collision.other || isDead) return;
  PlayerParkour* player = PlayerOf(collision.other->Object());
  if (!player || player->onGround) return;
  Die();
  player->OnHitEnemy();
}

// Both delays start together, so STRIKE_AFTER must be shorter than BITE_TIME; the other way round,
// bitingCollider would stay on after the bite.
void Ghost::BiteAttack() {
  isBiteAttcking = true;
  if (animator) animator->SetTrigger("Bite Attack");
  Play(mySource);
  Tween::Delay(this, STRIKE_AFTER, [this] {
    // A ghost stomped mid-bite does not strike.
    if (isDead) return;
    if (biteCollider) biteCollider->SetEnabled(false);
    if (bitingCollider) bitingCollider->SetEnabled(true);
  });
  Tween::Delay(this, BITE_TIME, [this] {
    // Without this test, a ghost that died mid-bite would get biteCollider back after
    // DisableColliders.
    if (isDead) return;
    isBiteAttcking = false;
    if (biteCollider) biteCollider->SetEnabled(true);
    if (bitingCollider) bitingCollider->SetEnabled(false);
  });
}

void Ghost::DisableColliders() {
  for (const Ref<Collider3D>& collider : {deathCollider, biteCollider, bitingCollider}) {
    if (collider) collider->SetEnabled(false);
  }
}

void Ghost::Die() {
  LavaFloorEnemy::Die();
  DisableColliders();
  if (animator) animator->SetTrigger("Die");
  Tween::Delay(this, GHOST_GONE_AFTER, [this] { Destroy(Object()); });
}

void RockGolem::OnStart() {
  // Move reads the first waypoint at once, so an empty list must not reach it.
  if (waypoints.empty()) {
    Log::Warning("Golem: Add Waypoints!");
    return;
  }
  moveCoroutine = StartRoutine(Move());
}

// Goes through the waypoints in order and starts over: three of them give 0, 1, 2, 0. hitCollider
// is on from the start of the first leg until the arrival at the last point, and off during the
// rest there. LEG_SPEED times moveSpeed is the pace, so 12 units at a product of 6 take 2 s. An
// empty waypoint makes a leg of no length.
Routine RockGolem::Move() {
  size_t index = 0;
  while (!isDead) {
    Play(mySource);
    const bool last = index + 1 == waypoints.size();
    if (index == 0) {
      if (animator) animator->SetTrigger("Spin Attack Loop");
      if (hitCollider) hitCollider->SetEnabled(true);
    }
    const Vec3 to = waypoints[index] ? waypoints[index].Position() : Object().Position();
    const float legTime = glm::distance(Object().Position(), to) / LEG_SPEED / moveSpeed;
    Tween::Move(Object(), to, legTime).OnComplete({this, [this, last] {
                                                     if (!last) return;
                                                     if (animator) animator->SetTrigger("Spin Attack Loop");
                                                     if (hitCollider) hitCollider->SetEnabled(false);
                                                     if (mySource) mySource->Stop();
                                                   }});
    co_await Seconds(legTime);
    co_await Seconds(last ? REST_LAST : REST);
    index = last ? 0 : index + 1;
  }
  co_await NextFrame();
}

void RockGolem::OnTriggerEnter(Collider3D& other) {
  if (isDead) return;
  if (PlayerParkour* player = PlayerOf(other.Object())) player->OnHit();
}

void RockGolem::OnCollisionEnter(const Collision3D& collision) {
  if (!collision.other || isDead) return;
  PlayerParkour* player = PlayerOf(collision.other->Object());
  if (!player || player->onGround) return;
  Die();
  player->OnHitEnemy();
}

void RockGolem::DisableColliders() {
  if (bodyCollider) bodyCollider->SetEnabled(false);
  if (hitCollider) hitCollider->SetEnabled(false);
}

void RockGolem::Die() {
  LavaFloorEnemy::Die();
  // Ends the routine at once; left alone, it would notice isDead only at the top of its next round
  // of the loop.
  moveCoroutine.Stop();
  DisableColliders();
  if (animator) animator->SetTrigger("Die");
  Tween::Delay(this, GOLEM_GONE_AFTER, [this] { Destroy(Object()); });
}

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
