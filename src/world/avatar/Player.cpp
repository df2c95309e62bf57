/*
 * Carries an avatar through its networked life: spawning, ticking, state changes, teleports and
 * removal. In each tick FixedUpdateNetwork takes the input first, moves the character controller
 * as the networked state says, then applies a waiting teleport; the camera step in OnUpdate uses
 * the input kept from the last tick. Name, state and camera angles are networked values, while the
 * input and the teleport request are plain local fields. Animation calls write to the network
 * animator, whose signals drive the real one. The rest watches for tick catch-up after the app
 * regains focus, and waits for components to become valid.
 */
#include "world/avatar/Player.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/VirtualCamera.h"
#include "engine/text/Utf8.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

using Marrek::Sound::SoundManager;

// Lower pitch limits in degrees. The header's -30 holds until a MOVING tick or a change to
// SWIMMING writes one of these into `_cameraBottomClamp`.
constexpr float WALKING_BOTTOM_CLAMP = -70;
constexpr float SWIMMING_BOTTOM_CLAMP = -34;
constexpr float STAND_UP_SECONDS = 0.2f;
constexpr float DESPAWN_RETRY_SECONDS = 0.1f;
/// Events of a clip that counts for less of the pose than this are not heard.
constexpr float AUDIBLE_WEIGHT = 0.5f;
/// Degrees that the child's own view looks down on the avatar before any drag tilts it.
constexpr float VIEW_TILT = 18;

// Turns away the control ranges 0x00-0x1F and 0x7F-0x9F, the surrogates, U+FFFE, U+FFFF and
// whatever lies past 0x10FFFF. A space (0x20) and 0xA0 pass.
bool IsShowable(char32_t character) {
  if (character < 0x20 || (character >= 0x7F && character < 0xA0)) return false;
  if (character >= 0xD800 && character <= 0xDFFF) return false;
  return character <= 0x10FFFF && character != 0xFFFE && character != 0xFFFF;
}

}  // namespace

// ---- Player --------------------------------------------------------------------------------------------------------

Ref<Player> Player::GetByCollider(const Collider3D& collider) { return collider.Object().GetInParents<Player>(); }

// The cap counts characters kept, not characters read: a tab followed by 32 letters keeps all 32
// letters. Counting decoded code points also means the cut can't fall inside a UTF-8 sequence.
std::string Player::CleanName(std::string_view name) {
  std::u32string kept;
  for (const char32_t character : Utf8::Decode(name)) {
    if (kept.size() == NAME_CAPACITY) break;
    if (IsShowable(character)) kept.push_back(character);
  }
  return Utf8::Encode(kept);
}

bool Player::IsMine() const { return IsSpawned() && HasStateAuthority() && HasInputAuthority(); }

// The write must come first, since the once-step reads the state back through State(). `state_`
// has no change callback, unlike `name_`, so the once-step runs only where this method is called.
void Player::SetPlayerState(PlayerState state) {
  state_ = int32_t(state);
  SetStateBehaviourOnce();
}

// Only notes the request; TeleportBehaviour carries it out. A second call before then replaces the
// first, and a kept heading is the one held at the time of this call.
void Player::Teleport(Vec3 position, Quat rotation) {
  if (rotation == Quat(0, 0, 0, 0)) rotation = Object().Orientation();
  teleportPosition_ = position;
  teleportRotation_ = rotation;
  willTeleport_ = true;
}

// The flag stays set, so repeated calls never start a second routine.
void Player::Despawn() {
  if (despawning_) return;
  despawning_ = true;
  StartRoutine(Despawning());
}

// Each round asks about authority afresh, so a peer that can't despawn now may do so later, for
// instance once it becomes master. The short-circuit order matters: TakeStateAuthority is called
// only without state authority, in shared mode and on the master.
Routine Player::Despawning() {
  while (IsSpawned()) {
    NetworkRunner& runner = Runner();
    // Without authority over the avatar, the master of a shared session takes it over to despawn it.
    const bool mayDespawn = HasStateAuthority() || (runner.Mode() == GameMode::Shared && runner.IsMaster() &&
                                                    runner.TakeStateAuthority(&NetObject()));
    if (mayDespawn) runner.Despawn(&NetObject());
    if (!IsSpawned()) break;
    co_await Seconds(DESPAWN_RETRY_SECONDS);
  }
}

void Player::SetName() {
  if (IsMine()) name_.Set(CleanName(savedName()));
}

// The angles are stored in degrees with pitch in x and yaw in y; roll is always zero.
Quat Player::GetCameraRotation() const {
  const Vec2 angles = CameraRotation();
  return Quat(glm::radians(Vec3(angles.x, angles.y, 0)));
}

// Takes off or adds one turn at most, then clamps: 365 becomes 5, while exactly 360 stays. Callers
// therefore need to pass angles less than two turns from zero for a full wrap.
float Player::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

void Player::Spawned() {
  if (IsMine()) {
    Runner().SetPlayerObject(Runner().LocalPlayer(), &NetObject());
    OnIsMine();
  } else {
    OnIsNotMine();
  }
  // Fills the label from the name held at spawn, without waiting for a change to be reported.
  OnNameChanged();
}

void Player::Despawned() {
  // Another avatar may have become `Local` meanwhile; its reference must survive this one's end.
  if (Local.Get() == this) Local = nullptr;
}

void Player::OnIsMine() {
  if (playerCam) playerCam.SetActive(true);
  Local = this;
  SetName();
}

void Player::OnIsNotMine() {
  if (playerCam) Destroy(playerCam);
  // The emptied handle is what makes the camera step skip the view on avatars that are not the
  // player's own.
  playerCam = {};
}

void Player::OnNameChanged() {
  // A peer's name is drawn as plain text, whatever it holds.
  if (_nameText) _nameText->text = CleanName(name_.Get());
}

// Input comes first because both steps below read it. A peer without input authority gets an empty
// input, so nothing left over from an earlier tick can move the avatar. The teleport comes last,
// so this tick's move can't follow it.
void Player::FixedUpdateNetwork() {
  inputData_ = HasInputAuthority() ? GetInput<NetworkInputData>() : NetworkInputData{};
  SetStateBehaviour();
  TeleportBehaviour();
}

void Player::SetStateBehaviour() {
  if (!_cc) return;
  const Ref<Engine::CharacterController> controller = _cc->Controller();
  auto recover = [&](bool on) {
    if (controller) controller->enableOverlapRecovery = on;
  };
  switch (State()) {
    case PlayerState::MOVING:
      recover(true);
      _cc->Move(inputData_.Direction, GetCameraRotation());
      _cc->Jump(inputData_.Jump);
      // Written in every walking tick, which undoes the narrower limit that swimming leaves
      // behind.
      _cameraBottomClamp = WALKING_BOTTOM_CLAMP;
      if (Animations) Animations->Move(), Animations->Jump();
      break;
    // No move is made, so input doesn't reach the controller. Overlap recovery stays off until a
    // MOVING, CLIMBING or SWIMMING tick turns it on; STOP leaves it as it finds it.
    case PlayerState::SITTING:
      recover(false);
      break;
    case PlayerState::CLIMBING:
      recover(true);
      _cc->Climbing(inputData_.Direction, GetCameraRotation());
      break;
    // Still calls Move, with no direction, and keeps the grounded, speed and jump parameters up to
    // date.
    case PlayerState::STOP:
      _cc->Move(Vec2(0), Object().Orientation());
      if (Animations) Animations->Move(), Animations->Jump();
      break;
    case PlayerState::SWIMMING:
      recover(true);
      _cc->Move(inputData_.Direction, GetCameraRotation());
      break;
  }
}

// Holds what should happen once per change rather than in each tick, such as the swim trigger. The
// joystick filter is replaced on every call, so leaving CLIMBING for any other state puts the
// plain one back.
void Player::SetStateBehaviourOnce() {
  if (State() == PlayerState::SWIMMING) {
    if (Animations) Animations->Swimming();
    _cameraBottomClamp = SWIMMING_BOTTOM_CLAMP;
  }
  if (!setJoystickFilter) return;
  if (State() == PlayerState::CLIMBING) {
    setJoystickFilter(std::make_shared<ClimbingInputFilteer>());
  } else {
    setJoystickFilter(std::make_shared<NoInputFilter>());
  }
}

void Player::TeleportBehaviour() {
  // Without a controller the request stays pending; otherwise the flag is cleared so that it is
  // applied once.
  if (!willTeleport_ || !_cc) return;
  willTeleport_ = false;
  _cc->Teleport(teleportPosition_, glm::degrees(glm::eulerAngles(teleportRotation_)));
}

void Player::OnUpdate() {
  if (!IsSpawned()) return;
  CalculateCameraTargetRotation();
}

// Look.x turns the yaw and Look.y the pitch. Walking at pitch -65, a step of -10 gives -75, which
// is held at -70. Only the state authority stores the result; other peers turn their camera target
// by the networked angles.
void Player::CalculateCameraTargetRotation() {
  const float tick = NetworkRunner::DeltaTime();
  Vec2 angles = CameraRotation();
  // The widest float range leaves yaw unclamped, so it only wraps: 358 plus 5 becomes 3.
  const float yaw = ClampAngle(angles.y + inputData_.Look.x * tick, std::numeric_limits<float>::lowest(),
                               std::numeric_limits<float>::max());
  const float pitch = ClampAngle(angles.x + inputData_.Look.y * tick, _cameraBottomClamp, _cameraTopClamp);
  if (HasStateAuthority()) {
    cameraPitch_ = pitch;
    cameraYaw_ = yaw;
  }
  if (CameraTarget) CameraTarget.SetWorldOrientation(GetCameraRotation());
  // The child's own view circles the avatar as the drag turns it, above its resting tilt.
  if (const Ref<VirtualCamera> view = playerCam ? playerCam.Get<VirtualCamera>() : Ref<VirtualCamera>()) {
    view->yaw = CameraRotation().y;
    // A dragged pitch of 10 asks for 28 degrees, which the view's own limits may still cut.
    view->pitch = std::clamp(VIEW_TILT + CameraRotation().x, view->minPitch, view->maxPitch);
  }
}

// ---- Animations ----------------------------------------------------------------------------------------------------

void PlayerAnimations::OnStart() {
  if (!_network || !_animator) return;
  // Every peer, the owner too, plays what the owner set.
  _network->onParameter.Connect(*this, [this](const std::string& name) {
    // Signals carry only a name, so the type is chosen here. A new float parameter must join this
    // test, or it would be read and set as a bool.
    if (name == "Speed" || name == "DanceIndex") {
      _animator->SetFloat(name, _network->GetFloat(name));
    } else {
      _animator->SetBool(name, _network->GetBool(name));
    }
  });
  _network->onTrigger.Connect(*this, [this](const std::string& name) { _animator->SetTrigger(name); });
  _network->onRestart.Connect(*this, [this](const std::string& name) { _animator->Play(name); });
}

void PlayerAnimations::Move() {
  if (!_network || !_cc) return;
  _network->SetBool("Grounded", _cc->IsGrounded());
  _network->SetFloat("Speed", _cc->Speed);
}

void PlayerAnimations::Jump() {
  if (!_network || !_cc || !_player) return;
  // On the ground both flags are cleared before Jump may be raised again, which takes a pressed
  // button and a timeout that has run out. In the air Jump keeps its value, and FreeFall waits
  // until FallTimeoutDelta is below zero.
  if (_cc->IsGrounded()) {
    _network->SetBool("Jump", false);
    _network->SetBool("FreeFall", false);
    if (_player->InputData().Jump && _cc->JumpTimeoutDelta <= 0) _network->SetBool("Jump", true);
  } else if (_cc->FallTimeoutDelta < 0) {
    _network->SetBool("FreeFall", true);
  }
}

void PlayerAnimations::Swimming() {
  if (!_network) return;
  // Swimming ticks don't call Move, so the last walking speed would otherwise remain in the
  // animator.
  _network->SetFloat("Speed", 0);
  _network->SetTrigger("Swim");
}

void PlayerAnimations::Sit(bool sit) {
  if (_network) _network->SetBool("Sit", sit);
  if (!_player) return;
  if (sit) {
    _player->SetPlayerState(PlayerState::SITTING);
    return;
  }
  // Until the delay ends the state remains SITTING, so input can't move the avatar while it rises.
  // The avatar may vanish in that time, hence the check inside.
  After(Seconds(STAND_UP_SECONDS), [player = _player] {
    if (player && player->IsSpawned()) player->SetPlayerState(PlayerState::MOVING);
  });
}

void PlayerAnimations::Dance(int danceIndex) {
  if (!_network) return;
  // The index is set ahead of the restart, so the dance state begins with the new choice.
  _network->SetFloat("DanceIndex", float(danceIndex));
  _network->RestartState("Dances");
}

// ---- Sounds of the clips -------------------------------------------------------------------------------------------

void PlayerAnimationEvents::PlayAt(const std::string& clip, float volume, float weight) {
  // A weight of exactly 0.5 is silent: of two clips blended 0.7 to 0.3 only the first is heard,
  // and at an even blend neither.
  if (clip.empty() || weight <= AUDIBLE_WEIGHT) return;
  const Vec3 at = _controller ? _controller->Object().ToWorld(_controller->center) : Object().WorldPosition();
  AudioSource::PlayClipAtPoint(AudioClip(clip), at, volume * SoundManager::Instance().soundFXVolume);
}

void PlayerAnimationEvents::OnFootstep(float weight) {
  if (FootstepAudioClips.empty()) return;
  PlayAt(FootstepAudioClips[Random::Range(0, int(FootstepAudioClips.size()))], _footstepAudioVolume, weight);
}

void PlayerAnimationEvents::OnLand(float weight) { PlayAt(LandingAudioClip, _footstepAudioVolume, weight); }

void PlayerAnimationEvents::OnJump(float weight) { PlayAt(JumpAudioClip, _jumpAudioVolume, weight); }

// ---- The stall guard -----------------------------------------------------------------------------------------------

void PlayerNetworkControll::OnAppFocus(bool focused) {
  // Losing focus stops the watch but leaves a block in place; the next return restarts the watch,
  // which can then lift it.
  if (focused) {
    _time = Time::Now() + _checkTime;
    _running = true;
  } else {
    _running = false;
  }
}

// With `_checkTime` 5 and focus regained at second 100, the watch runs until after 105. A frame of
// 11 ticks or more blocks, and only a frame of at most one tick unblocks. Frames of 2 to 10 ticks
// change nothing, which keeps the block from flickering.
void PlayerNetworkControll::FixedUpdateNetwork() {
  if (!_running) return;
  const int ticks = Runner().TicksThisFrame();
  if (!_free) {
    SetNormalTickRate(ticks <= 1);
  } else if (ticks > MANY_TICKS) {
    SetNormalTickRate(false);
  } else if (Time::Now() > _time) {
    _running = false;
    SetNormalTickRate(true);
  }
}

void PlayerNetworkControll::SetNormalTickRate(bool free) {
  _free = free;
  if (setBlock) setBlock(!free);
}

void DisableByNetworkAuthority::Spawned() {
  NetEntityExtension::WaitUntilIsValid(*this, [this] {
    const bool holds = _authorityType == AuthorityType::INPUT ? HasInputAuthority() : HasStateAuthority();
    // With the default settings the object is destroyed on peers lacking state authority; setting
    // `_destroyHasAuthority` turns that round. Authority is looked at once, when the wait ends, so
    // later changes have no effect here.
    if (holds != _destroyHasAuthority) return;
    if (_disableType == DisableType::DISABLE) {
      Object().SetActive(false);
    } else {
      Destroy(Object());
    }
  });
}

namespace {
// Parameters are taken by value because the routine outlives the call that starts it. The
// component is checked again after each wait, and if it has gone the callback is never run.
// Conditions are asked only once it is spawned.
Routine WaitingUntilValid(Ref<NetworkBehaviour> component, std::function<void()> callback,
                          std::vector<std::function<bool()>> conditions) {
  while (true) {
    if (!component) co_return;
    const bool valid = component->IsSpawned() &&
                       std::ranges::all_of(conditions, [](const std::function<bool()>& holds) { return holds(); });
    if (valid) break;
    co_await NextFrame();
  }
  if (callback) callback();
}
}  // namespace

void NetEntityExtension::WaitUntilIsValid(NetworkBehaviour& component, std::function<void()> callback,
                                          std::vector<std::function<bool()>> conditions) {
  component.StartRoutine(WaitingUntilValid(&component, std::move(callback), std::move(conditions)));
}

// ---- Tools ---------------------------------------------------------------------------------------------------------

bool NetEntityIdTools::IsUsingSeat(NetEntityId id, const NetworkRunner& runner) {
  // An id that finds no avatar counts as not seated.
  const Ref<Player> player = runner.Find<Player>(id);
  return player && player->State() == PlayerState::SITTING;
}

}  // namespace Vantor::Kelvaro::Metaverse
