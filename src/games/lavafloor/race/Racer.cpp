/*
 * Gives racers their movement, death, respawn, scoring and poses. BasePlayer holds what racers
 * share; Player adds the child's input, sounds and reactions to markers; PlayerRace ties death and
 * finish to the round through RaceRules::current, which may be null. Input is gated by canMove,
 * and the body is kinematic while dead or posed and dynamic again on respawn or start. A small
 * floating label shows each gain.
 */
#include "games/lavafloor/race/Racer.h"

#include "app/economy/MoneySystem.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Ui.h"
#include "framework/platform/Extensions.h"
#include "framework/sound/SoundManager.h"
#include "games/lavafloor/Markers.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

using Marrek::Sound::SoundManager;

constexpr const char* VICTORIES[] = {"victory", "victory2", "victory3"};

void Effect(const std::string& key, const AudioClip& clip, float volume, float pitch = 1) {
  SoundManager::Instance().PlaySound(key, clip, SoundManager::soundEffect, false, {}, volume, pitch);
}

Vec3 Flat(Vec3 axis) {
  axis.y = 0;
  // Normalizing a vector of no length would divide by zero. An axis pointing straight up or down
  // therefore gives zero.
  return glm::length(axis) < 0.00001f ? Vec3(0) : glm::normalize(axis);
}

}  // namespace

void BasePlayer::Setup() { rb3d = Object().Get<Body3D>(); }

void BasePlayer::SetBool(const std::string& name, bool value) {
  if (animator) animator->SetBool(name, value);
}

void BasePlayer::StopAcross() {
  // The vertical speed is kept, so a racer stopped in the air still falls.
  if (rb3d) rb3d->velocity = {0, rb3d->velocity.y, 0};
}

// Leaves a platform the racer was riding; while it is the parent, its turning carries the racer
// along.
void BasePlayer::Detach() {
  if (Object().Parent() != Object().GetScene().Root()) Object().SetParent(Object().GetScene().Root(), true);
}

// The round's score is replaced while the total grows: 50 and then 30 leave a current score of 30
// and a total of 80.
void BasePlayer::AddTotalScore(float score) {
  currentScore = score;
  totalScore += score;
}

void BasePlayer::GroundCheck() {
  const Vec3 at = groundCheck ? groundCheck.WorldPosition() : Object().WorldPosition();
  // Triggers are left out, so standing inside a zone does not count as ground. Without a probe
  // node the racer's own position is used.
  onGround = !Physics3D::OverlapSphere(at, groundDistance, {.layers = defaultMask, .triggers = false}).empty();
  UpdateGroundAnimation();
}

void BasePlayer::Move(Vec3 velocity) {
  if (rb3d) rb3d->velocity = velocity;
}

void BasePlayer::Jump() { Jump(0); }

void BasePlayer::Jump(float variance) {
  // Added to the present speed, not put in its place: a force of 27 while falling at 10 gives 17
  // upward.
  if (rb3d) rb3d->velocity.y += jumpForce + variance;
}

void BasePlayer::Die() {
  Detach();
  // Kinematic, so that gravity and collisions do not move the body until OnRespawn makes it
  // dynamic again.
  if (rb3d) rb3d->type = Body3D::Type::Kinematic;
  SetDeadAnimationActive(true);
  SetCanMove(false);
  After(Seconds(RESPAWN_SECONDS), [this] { OnRespawn(); });
}

void BasePlayer::Stop() {
  StopAcross();
  SetWalkAnimationActive(false);
}

void BasePlayer::Finish() {
  // Set first, as the manager leaves finished racers out when it shares the remaining scores among
  // the runners.
  finished = true;
  const float score = RaceRules::current ? RaceRules::current->GetScore() : 0;
  AddTotalScore(score);
  ShowScoreWorldView(Marrek::Extensions::ValueFormat(score, "N0"), 36);
  SetVictoryAnimationActive(true);
}

void BasePlayer::LookDirection(Vec3 direction) {
  // A direction of no length cannot be normalized, so the racer keeps its facing.
  if (glm::dot(direction, direction) < 1e-10f) return;
  const Quat target = glm::quatLookAtLH(glm::normalize(direction), Vec3(0, 1, 0));
  const Quat now = Object().Orientation();
  const float angle = glm::degrees(glm::angle(glm::inverse(now) * target));
  const float step = rotationSpeed * Time::Delta();
  // Turns by at most rotationSpeed degrees a second. With 360 and a step of 0.02 s that is 7.2
  // degrees, so at 90 degrees off the slerp goes 0.08 of the way. Taking the target when it is
  // within reach prevents overshoot and a division by a zero angle.
  Object().SetOrientation(angle <= step ? target : glm::slerp(now, target, step / angle));
}

void BasePlayer::OnRespawn() {
  if (rb3d) {
    rb3d->type = Body3D::Type::Dynamic;
    // Otherwise the speed from before the death would carry on from the spawn point.
    rb3d->velocity = Vec3(0);
  }
  SetDeadAnimationActive(false);
  Object().SetPosition(spawnPosition);
  SetCanMove(true);
}

void BasePlayer::ShowScoreWorldView(const std::string& text, float fontSize) {
  ScoreWorldView::Show("+" + text, Object().WorldPosition() + Vec3(0, 6, 0), fontSize);
}

void BasePlayer::OnGameFinish() {
  finished = true;
  StopAcross();
  // Before MakePersistent, so the racer is no longer the child of a platform that belongs to the
  // course.
  Detach();
  Object().MakePersistent();
  SetCanMove(false);
  SetEnabled(false);
}

void BasePlayer::OnSet() {
  // The racer is about to be disabled on its new spawn, so the standing pose is set by hand.
  onGround = true;
  UpdateGroundAnimation();
  SetCanMove(false);
  StopAcross();
  SetEnabled(false);
}

void BasePlayer::StartGame() {
  SetCanMove(true);
  // A racer may arrive here kinematic, from a death or a pose. The total score is kept; only the
  // round's is cleared.
  if (rb3d) rb3d->type = Body3D::Type::Dynamic;
  finished = false;
  currentScore = 0;
}

void BasePlayer::SetSpawnPosition(Vec3 position) {
  spawnPosition = position;
  Object().SetPosition(position);
}

void BasePlayer::SetSpawnRotation(Quat rotation) { Object().SetOrientation(rotation); }

void BasePlayer::SetWalkAnimationActive(bool value) { SetBool("walk", value); }

void BasePlayer::SetDeadAnimationActive(bool value) { SetBool("dead", value); }

void BasePlayer::UpdateGroundAnimation() { SetBool("ground", onGround); }

// One of three poses is picked at random and the pick is not remembered, so clearing resets all
// three. Either way the racer is stopped and canMove goes false, so movement has to be given back
// by StartGame or OnRespawn.
void BasePlayer::SetVictoryAnimationActive(bool victory) {
  if (victory) {
    SetBool(VICTORIES[Random::Range(0, 3)], true);
  } else {
    for (const char* name : VICTORIES) SetBool(name, false);
  }
  SetWalkAnimationActive(false);
  StopAcross();
  SetCanMove(false);
}

void BasePlayer::SetDefeatAnimationActive(bool defeat) {
  // The flag affects the pose alone; the lines below freeze and disable the racer in both cases.
  SetBool("defeat", defeat);
  if (rb3d) rb3d->type = Body3D::Type::Kinematic;
  SetEnabled(false);
}

void Player::SetOutfit() {
  if (!playerOutfit) return;
  const PlayerOutfit::Dressed dressed = playerOutfit->SetOutfit(Object());
  type = dressed.type;
  animator = dressed.animator;
}

void Player::StartGame() {
  BasePlayer::StartGame();
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Node view = camera->Object();
  // Read once at the start, so the stick's directions stay the same even if the camera turns
  // later. Flattened, so a tilted view does not slow the run.
  cameraForward = Flat(view.WorldOrientation() * Vec3(0, 0, 1));
  cameraRight = Flat(view.WorldOrientation() * Vec3(1, 0, 0));
}

void Player::PhysicsTick() {
  BasePlayer::PhysicsTick();
  const float h = VirtualInput::GetAxis("Horizontal");
  const float v = VirtualInput::GetAxis("Vertical");
  isMoving = h != 0 || v != 0;
  SetWalkAnimationActive(isMoving);
  const Vec3 velocity = rb3d ? rb3d->velocity : Vec3(0);
  if (isMoving && canMove) {
    const Vec3 desired = (cameraForward * v + cameraRight * h) * moveSpeed;
    const float length = glm::length(desired);
    // A full diagonal is about 1.41 times moveSpeed and is cut back to it, while a half-pushed
    // stick keeps its half speed.
    const Vec3 capped = length > moveSpeed ? desired * (moveSpeed / length) : desired;
    // The share of the gap to the wanted speed closed in each tick: a step of 0.02 s would give
    // 0.2, a fifth.
    const float t = std::clamp(10 * Time::FIXED_STEP, 0.0f, 1.0f);
    Move({velocity.x + t * (capped.x - velocity.x), velocity.y, velocity.z + t * (capped.z - velocity.z)});
    LookDirection(desired);
    PlayFootstepSounds();
  } else {
    // A tenth of the speed is left after each tick, 10 to 1 to 0.1, so the racer stops almost at
    // once but still falls.
    Move({velocity.x * 0.1f, velocity.y, velocity.z * 0.1f});
  }
}

void Player::OnUpdate() {
  if (!canMove) return;
  // Before the button is read, so that landing has already given back the air jump.
  CheckJump();
  if (VirtualInput::GetButtonDown("Jump")) {
    // From the ground, or within the grace time after running off an edge, it is a first jump.
    // Otherwise one air jump is allowed until the next landing.
    if (onGround || canCoyoteJump) {
      canCoyoteJump = false;
      isJumping = true;
      DoJump();
    } else if (!isAirJumping) {
      isAirJumping = true;
      DoJump();
    }
  }
  if (onGround) {
    // The probe can still report ground just after take-off; isJumping keeps that from granting
    // the grace jump again.
    if (!isJumping) canCoyoteJump = true;
  } else if (!isJumping && canCoyoteJump && !coyoteJumpDelay) {
    coyoteJumpDelay = After(Seconds(COYOTE_SECONDS), [this] {
      canCoyoteJump = false;
      coyoteJumpDelay = {};
    });
  }
}

void Player::CheckJump() {
  if (onGround) {
    isAirJumping = false;
  } else {
    isJumping = false;
  }
}

void Player::DoJump() {
  Jump();
  Effect("JumpEffect", jumpSound, 0.4f, RandomPitch());
}

float Player::RandomPitch() const { return isFemale() ? Random::Range(1.0f, 1.15f) : Random::Range(0.85f, 1.0f); }

void Player::PlayFootstepSounds() {
  if (!onGround) return;
  const DateTime now = Clock::Now();
  // Called on each moving tick, so the time since the last step limits the sound; the two clips
  // alternate.
  if (now.UnixMilliseconds() - lastFootstepOffset.UnixMilliseconds() < FOOTSTEP_MILLISECONDS) return;
  lastFootstepOffset = now;
  if (isFootstep1) {
    isFootstep1 = false;
    Effect("Footstep1", footstepSound1, 0.3f);
  } else {
    isFootstep1 = true;
    Effect("Footstep2", footstepSound2, 0.3f);
  }
}

void Player::HandleTriggerEnter(Collider3D& other) {
  const Ref<TriggerReference> marker = other.Object().Get<TriggerReference>();
  if (!marker) return;
  switch (marker->trigger) {
    case TriggerReference::Triggers::FINISH:
      // Touching the line again must not take a second score.
      if (!finished) Finish();
      break;
    case TriggerReference::Triggers::LAVA:
      OnTriggerLava();
      break;
    case TriggerReference::Triggers::CHEST:
      OnTriggerChest(other);
      break;
    case TriggerReference::Triggers::PORTAL:
      OnTriggerPortal(other);
      break;
    default:
      break;
  }
}

void Player::OnTriggerChest(Collider3D& other) {
  const Ref<Chest> chest = other.Object().Get<Chest>();
  const int amount = chest ? chest->GetAmount() : 0;
  ShowScoreWorldView(std::to_string(amount) + "  <voffset=0.4em><sprite name=\"coin\">", 20);
  MoneySystem::Instance().AddCoins(amount);
  Effect("CoinEffect", chestSound, 1);
  // Removed after paying, so the chest cannot be collected again.
  Destroy(other.Object());
}

void Player::OnCollisionEnter(const Collision3D& collision) {
  if (!collision.other) return;
  const Ref<TriggerReference> marker = collision.other->Object().Get<TriggerReference>();
  if (marker && marker->trigger == TriggerReference::Triggers::ROTATORY_PLATFORM) {
    // As a child of the platform the racer is carried round by it.
    Object().SetParent(collision.other->Object(), true);
  }
}

void Player::OnCollisionExit(const Collision3D& collision) {
  // There is no collider left to compare with, so the racer is detached from whatever it rides.
  if (!collision.other) {
    Detach();
    return;
  }
  const Ref<TriggerReference> marker = collision.other->Object().Get<TriggerReference>();
  if (marker && marker->trigger == TriggerReference::Triggers::ROTATORY_PLATFORM &&
      Object().Parent() == collision.other->Object()) {
    Detach();
  }
}

// The same as Die but without the timer, so nothing here brings the racer back.
void Player::Dead() {
  Detach();
  if (rb3d) rb3d->type = Body3D::Type::Kinematic;
  SetDeadAnimationActive(true);
  SetCanMove(false);
}

void PlayerRace::OnTriggerLava() {
  Effect("DieEffect", dieSound, 0.3f);
  Die();
  After(Seconds(1), [] {
    // Looked up when the timer fires, because the round may be gone by then. OnRespawn uncovers
    // the screen again.
    if (RaceRules::current) RaceRules::current->Fade(true);
  });
}

void PlayerRace::OnRespawn() {
  BasePlayer::OnRespawn();
  if (RaceRules::current) RaceRules::current->Fade(false);
}

void PlayerRace::Finish() {
  // First, so that the child takes its score from the front of the list before the manager hands
  // the rest to the others.
  BasePlayer::Finish();
  if (RaceRules::current) RaceRules::current->Finish();
}

void ScoreWorldView::Show(const std::string& textValue, Vec3 position, float fontSize) {
  const Node made = Instantiate(TEMPLATE, Stage::Active().Root());
  made.SetWorldPosition(position).SetRotation({0, 0, 0});
  if (const Ref<ScoreWorldView> view = made.Get<ScoreWorldView>()) view->Animate(textValue, fontSize);
}

void ScoreWorldView::Animate(const std::string& textValue, float fontSize) {
  if (text) {
    text->text = textValue;
    text->size = fontSize;
    Tween::Alpha(Ref<Component>(text), 0, animationTime).From(1);
  }
  const Node self = Object();
  Tween::MoveY(self, self.Position().y + maxY, animationTime);
  // The label lives just as long as its rise and fade, so it is gone when it has turned invisible.
  Destroy(self, animationTime);
}

void RegisterRacerTemplates() {
  Templates::Register(ScoreWorldView::TEMPLATE, [](Node root) {
    auto& view = root.Add<ScoreWorldView>();
    root.Add<Billboard>();
    // The label's units are a hundredth of the world's, so that a size of 36 stands a little over a unit tall.
    const Node canvas = Ui::Screen(root, "Canvas", {.mode = CanvasMode::World}).SetScale(0.03f);
    canvas.SetSize({600, 200});
    const Ref<Label> label = Ui::Text(canvas, "", {.size = 36, .outline = Color::Hex(0x4D22AD), .wrap = false})
                                 .Place(Anchor::CENTER, {0, 0}, {600, 200})
                                 .Get<Label>();
    label->color = Color::Hex(0xFFD23F);
    // Animate writes its text and size through this reference, and skips both and the fade if it
    // is empty.
    view.text = label;
  });
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
