/*
 * Drives the figure through arrival, running, death and finish, with the body's type as the main
 * switch: while it is kinematic the fixed step does nothing, and once dynamic it computes ground
 * contact, gravity, running and jumps. Frame updates only latch the jump press and feed the
 * animator. Triggers lead to a hit or to the exit; a hit runs a chain of delayed steps that ends
 * in OnRespawn, which gives control back. The flags canMove, invincible, triggerPortal and
 * collidedPortal decide which of these paths is open.
 */
#include "games/lavafloor/parkour/player/PlayerParkour.h"

#include "app/bridges/AdmobController.h"
#include "app/economy/MoneySystem.h"
#include "app/tables/Constants.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Joystick.h"
#include "framework/platform/Extensions.h"
#include "framework/sound/SoundManager.h"
#include "games/lavafloor/parkour/level/ParkourLevel.h"
#include "games/lavafloor/parkour/props/Props.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
inline namespace Scripts {
namespace {

using Marrek::Sound::SoundManager;

constexpr float PORTAL_OPENS = 0.4f, POP_TIME = 0.3f, GLIDE_TIME = 0.6f, PORTAL_STAYS = 1, PORTAL_SHRINK = 0.3f;
constexpr float COVER_AFTER = 1, MOVE_AFTER = 2, ALIVE_AFTER = 3, UNCOVER_AFTER = 0.1f;
/// How far below its feet the player still stands on something.
constexpr float GROUND_PROBE = 0.35f, PROBE_RADIUS = 0.7f;
constexpr float TURN_SPEED = 720;

// Turns from one heading towards another by at most `step` degrees, the short way round. From 350
// to 10 with a step of 5, the wrapped difference is 20, not -340, so the result is 355; once the
// rest is within a step, `to` itself is returned.
float Toward(float from, float to, float step) {
  const float turn = Wrap(to - from + 180, 360) - 180;
  return std::abs(turn) <= step ? to : from + step * (turn > 0 ? 1 : -1);
}

}  // namespace

void PlayerParkour::Setup() {
  rb3d = Object().Get<Body3D>();
  // The figures' own gravity, stronger than the world's, so that a jump is quick and high.
  if (rb3d) rb3d->useGravity = false;
  canMove = true;
  // Steering keeps the view's heading of the start, whatever the cameras do later.
  if (const Ref<Camera> main = Camera::Main()) {
    const Vec3 ahead = main->Object().WorldOrientation() * Vec3(0, 0, 1);
    // Dropping the height keeps running level although the camera looks down. A view straight up
    // or down leaves no heading, hence the fallback to +Z.
    forward_ = Normalized(Vec3(ahead.x, 0, ahead.z));
    if (forward_ == Vec3(0)) forward_ = {0, 0, 1};
    // A quarter turn of forward_ about Y: (0, 0, 1) gives (1, 0, 0).
    right_ = {forward_.z, 0, -forward_.x};
  }
  facing_ = Object().Rotation().y;
  // Held still until SpawnPlayer's delay lets go, so neither gravity nor the stick acts during the
  // arrival, although canMove is already true.
  SetKinematic(true);
  SpawnPortal();
  if (spawnPoint) checkpointPosition = spawnPoint.WorldPosition();
  LoadAD();
  Tween::Delay(this, PORTAL_OPENS, [this] {
    // Without a portal template the figure still arrives, from the same height above its place.
    if (!portalObject) return SpawnPlayer(Object().Position() + Vec3(0, PORTAL_HEIGHT, 0));
    portalObject.SetActive(true);
    if (const Ref<Portal> opening = portalObject.Get<Portal>()) opening->SpawnEffect();
    SpawnPlayer(portalObject.Position());
  });
}

void PlayerParkour::OnDestroy() {
  // A newer player may have taken the slot by now, and must keep it.
  if (Instance == this) Instance = nullptr;
  onRespawn_.Clear();
}

void PlayerParkour::SpawnPortal() {
  if (portal) {
    // The portal becomes a sibling of the player, so that their local positions can be mixed in
    // the tweens of SpawnPlayer.
    const Node parent = Object().Parent() ? Object().Parent() : Object().GetScene().Root();
    portalObject = portal(parent);
    portalObject.SetPosition(Object().Position() + Vec3(0, PORTAL_HEIGHT, 0)).SetRotation(Object().Rotation());
    portalObject.SetActive(false);
  }
  Object().SetScale(0.0f);
}

void PlayerParkour::SpawnPlayer(Vec3 portalPosition) {
  PlayPortalSoundEffect();
  Tween::Scale(Object(), 1, POP_TIME).From(0.0f).Ease(Ease::OutSine);
  const Vec3 ahead = Object().Orientation() * Vec3(0, 0, 1);
  const Vec3 step = glm::length(ahead) < 0.00001f ? Vec3(0) : Normalized(ahead) * ARRIVAL_RUN;
  Tween::Move(Object(), Object().Position() + step, GLIDE_TIME)
      .From(portalPosition + Vec3(0, 3, 0))
      .Ease(Ease::OutSine);
  Tween::Delay(this, POP_TIME, [this] {
    SetKinematic(false);
    DestroyPortal();
  });
}

void PlayerParkour::DestroyPortal() {
  Tween::Delay(this, PORTAL_STAYS, [this] {
    if (!portalObject) {
      triggerPortal = true;
      return;
    }
    Tween::Scale(portalObject, 0, PORTAL_SHRINK).Ease(Ease::InBack).OnComplete({this, [this] {
                                                                                  Destroy(portalObject);
                                                                                  portalObject = {};
                                                                                  triggerPortal = true;
                                                                                }});
  });
}

void PlayerParkour::PlayPortalSoundEffect() {
  SoundManager::Instance().PlaySound("PortalEffect", portalEffect, SoundManager::soundEffect, false, {}, 0.3f);
}

void PlayerParkour::SetKinematic(bool kinematic) {
  if (!rb3d) return;
  rb3d->type = kinematic ? Body3D::Type::Kinematic : Body3D::Type::Dynamic;
  // Clears the speed of the fall or run, which would otherwise carry on when the body turns
  // dynamic again.
  if (kinematic) rb3d->velocity = Vec3(0);
}

void PlayerParkour::OnUpdate() {
  // A press is seen in one frame only, and fixed steps do not match frames one to one, so it is
  // kept until a fixed step takes it.
  if (VirtualInput::GetButtonDown("Jump")) jumpQueued_ = true;
  if (!animator) return;
  const Vec3 moved = rb3d ? rb3d->velocity : Vec3(0);
  const float speed = canMove ? glm::length(Vec2(moved.x, moved.z)) : 0;
  animator->SetBool("walk", speed > 1);
  animator->SetFloat("Speed", speed);
  animator->SetBool("ground", onGround);
  // The velocity test keeps the flag up while the figure is still rising.
  if (onGround && moved.y <= 0) animator->SetBool("jump", false);
}

void PlayerParkour::OnFixedStep() {
  if (!rb3d || rb3d->type != Body3D::Type::Dynamic) {
    // A press made while dead or arriving must not become a jump on release.
    jumpQueued_ = false;
    return;
  }
  const Vec3 feet = Object().WorldPosition();
  Physics3D::Filter solid{.layers = ~(1u << LAYER), .triggers = false};
  // The sphere's centre lies 0.35 above the feet and its radius is 0.7, so it reaches 0.35 below
  // them. Rising at 1 or faster never counts as standing, or the first steps of a jump would still
  // find the floor and give the air jump back.
  onGround = rb3d->velocity.y < 1 &&
             !Physics3D::OverlapSphere(feet + Vec3(0, PROBE_RADIUS - GROUND_PROBE, 0), PROBE_RADIUS, solid).empty();
  sinceGround_ = onGround ? 0 : sinceGround_ + Time::Delta();
  if (gravity_) rb3d->velocity.y -= GRAVITY * Time::Delta();
  if (onGround) airJumped_ = false;
  // Gravity has already been applied, so a figure that may not move still falls, but straight
  // down.
  if (!canMove) {
    rb3d->velocity = {0, rb3d->velocity.y, 0};
    jumpQueued_ = false;
    return;
  }
  const Vec2 wish(VirtualInput::GetAxis("Horizontal"), VirtualInput::GetAxis("Vertical"));
  const Vec3 heading = right_ * wish.x + forward_ * wish.y;
  // The cap stops a diagonal from being faster: (1, 1) has length 1.41 but gives 16, while a stick
  // pushed halfway gives 8.
  const float speed = std::min(glm::length(wish), 1.0f) * RUN_SPEED;
  const Vec3 run = Normalized(heading) * speed;
  rb3d->velocity = {run.x, rb3d->velocity.y, run.z};
  // Near rest the heading means little, so the last facing stays. At 720 degrees a second a half
  // turn takes a quarter of a second.
  if (speed > 0.5f) {
    facing_ = Toward(facing_, glm::degrees(std::atan2(heading.x, heading.z)), TURN_SPEED * Time::Delta());
    Object().SetRotation({0, facing_, 0});
  }
  // The press is used up here even if no jump is left, so it cannot fire later on landing.
  if (std::exchange(jumpQueued_, false)) {
    if (sinceGround_ <= COYOTE_TIME) {
      // Puts the grace time out of reach; a second press within 0.15 seconds then has to spend the
      // air jump instead of passing as another jump from the ground.
      sinceGround_ = COYOTE_TIME + 1;
      Jump();
    } else if (!airJumped_) {
      airJumped_ = true;
      Jump();
    }
  }
}

void PlayerParkour::Jump(float variance) {
  if (!rb3d) return;
  // Added to the present speed rather than replacing it: a jump at -10 leaves 17 with the default
  // force of 27, so a jump late in a fall rises less.
  rb3d->velocity.y += jumpForce + variance;
  onGround = false;
  if (animator) {
    animator->SetBool("jump", true);
    animator->SetTrigger("Jump");
  }
  SoundManager::Instance().PlaySound("JumpEffect", jumpSound, SoundManager::soundEffect, false, {}, 0.4f);
}

void PlayerParkour::OnTriggerEnter(Collider3D& other) {
  const Ref<TriggerReference> marker = other.Object().Get<TriggerReference>();
  if (!marker) return;
  switch (marker->trigger) {
    case TriggerReference::Triggers::LAVA:
      OnTriggerLava();
      break;
    case TriggerReference::Triggers::PORTAL:
      OnTriggerPortal(other);
      break;
    default:
      break;
  }
}

void PlayerParkour::Dead() {
  // Leaves its parent, so that whatever carried the figure no longer moves it.
  Object().SetParent(Object().GetScene().Root(), true);
  SetKinematic(true);
  if (animator) animator->SetBool("dead", true);
  canMove = false;
}

void PlayerParkour::OnHit() {
  if (invincible || HasFinished()) return;
  // Set before anything else and cleared only in OnRespawn, so that further contacts during the
  // death cost no more hearts.
  invincible = true;
  SoundManager::Instance().PlaySound("DieEffect", dieSound, SoundManager::soundEffect, false, {}, 0.3f);
  Dead();
  ParkourInfoController* hud = ParkourInfoController::Instance.Get();
  if (hud) hud->LoseHeart();
  // With hearts left, or with no panel to show, play goes on by itself. Otherwise respawning waits
  // for one of the panel's two callbacks: the first keeps the checkpoint, the second returns to
  // the spawn point.
  if ((hud && hud->lives != 0) || !ParkourADController::Instance) {
    Respawn();
    return;
  }
  ParkourADController::Instance->Show({this, [this] { RestartAndResetCheckpoints(false); }},
                                      {this, [this] { RestartAndResetCheckpoints(true); }});
}

// Counted from the call: covered at 1 second, moved at 2, alive at 3 and uncovered at 3.1. The
// move has to fall between covering and uncovering, or the jump to the checkpoint would show.
void PlayerParkour::Respawn() {
  Tween::Delay(this, COVER_AFTER, [] { ParkourGameManager::Fade(true); });
  Tween::Delay(this, MOVE_AFTER, [this] { RepositionPlayer(); });
  Tween::Delay(this, ALIVE_AFTER, [this] { OnRespawn(); });
}

void PlayerParkour::RepositionPlayer() {
  Object().SetWorldPosition(checkpointPosition);
  if (animator) animator->SetBool("dead", false);
}

void PlayerParkour::OnRespawn() {
  // Listeners go first: fallen platforms put themselves back and switch their colliders on before
  // the body can fall again.
  onRespawn_.Emit();
  SetKinematic(false);
  canMove = true;
  invincible = false;
  Tween::Delay(this, UNCOVER_AFTER, [] { ParkourGameManager::Fade(false); });
}

void PlayerParkour::RestartAndResetCheckpoints(bool resetCheckpoints) {
  if (resetCheckpoints) {
    if (spawnPoint) checkpointPosition = spawnPoint.WorldPosition();
    if (ParkourGameManager::Instance) ParkourGameManager::Instance->ResetCheckpoints();
  }
  if (ParkourInfoController::Instance) ParkourInfoController::Instance->RestoreAllLives();
  Respawn();
  LoadAD();
}

void PlayerParkour::OnHitEnemy() {
  // The shown 10 is plain text apart from STOMP_COINS, so the two must be changed together. The
  // plus sign is added by the callee.
  ShowScoreWorldView(Object(), "10  <voffset=0.4em><sprite name=\"coin\">", 20);
  MoneySystem::Instance().AddCoins(STOMP_COINS);
  SoundManager::Instance().PlaySound("CoinEffect", chestSound, SoundManager::soundEffect, false, {}, 1);
  SoundManager::Instance().PlaySound("HitEnemyEffect", hitEnemyEffect, SoundManager::soundEffect, false, {}, 0.3f);
  Jump(STOMP_BOUNCE);
}

void PlayerParkour::OnTriggerPortal(Collider3D& other) {
  // The exit counts once, and only after the entry portal has gone.
  if (!triggerPortal || collidedPortal) return;
  // From here HasFinished is true, and OnHit ignores lava and enemies.
  collidedPortal = true;
  PlayPortalSoundEffect();
  if (const Ref<Portal> passed = other.Object().Get<Portal>()) passed->SpawnEffect();
  if (ParkourGameManager::Instance) ParkourGameManager::Instance->OnFinishLevel();
  gravity_ = false;
  SetKinematic(true);
  canMove = false;
  if (const Node model = Model()) model.SetActive(false);
}

void PlayerParkour::LoadAD() {
  Marrek::Extensions::RunAndroid([] {
    AdmobController::Instance().LoadRewardedAdUnit(Constants::Admob::LAVA_FLOOR_PARKOUR_REWARD(),
                                                   Constants::Admob::LAVA_FLOOR_PARKOUR_REWARDED_REQUESTKEY);
  });
}

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
