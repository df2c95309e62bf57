// The child's avatar in a world scene: a networked object that each peer spawns for itself. On its own peer it walks by
// the tick's input according to its state, turns the camera and shows the name; elsewhere it is only shown.
#pragma once

#include "engine/animation/Animator3D.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/VirtualCamera.h"
#include "engine/text/Label.h"
#include "world/avatar/NetworkCharacterControllerCustom.h"
#include "world/input/PlayerMovementInput.h"

namespace Vantor::Kelvaro::Metaverse {

enum class PlayerState : int32_t { MOVING = 0, SITTING = 1, CLIMBING = 2, STOP = 3, SWIMMING = 4 };

class Player;

/// Drives the avatar's animator through the kit, so that every peer plays what the owner does.
class PlayerAnimations : public Component {
 public:
  void Move();
  void Jump();
  void Swimming();
  /// Sits at once; stands up, and walks again, only 200 ms later.
  void Sit(bool sit);
  void Dance(int danceIndex);

  Ref<Player> _player;
  Ref<NetworkCharacterControllerCustom> _cc;
  Ref<NetworkAnimator> _network;
  Ref<Animator3D> _animator;

 protected:
  void OnStart() override;
};

/// The footsteps, landing and jump of the walk's clips, heard where the avatar is.
class PlayerAnimationEvents : public Component {
 public:
  void OnFootstep(float weight);
  void OnLand(float weight);
  void OnJump(float weight);

  Ref<CharacterController> _controller;
  std::string LandingAudioClip;
  std::vector<std::string> FootstepAudioClips;
  float _footstepAudioVolume = 0.3f;
  std::string JumpAudioClip;
  float _jumpAudioVolume = 0.5f;

 private:
  void PlayAt(const std::string& clip, float volume, float weight);
};

class Player : public NetworkBehaviour {
 public:
  static constexpr uint16_t NAME_CAPACITY = 32;

  /// The avatar on the collider's object or the nearest parent that has one.
  static Ref<Player> GetByCollider(const Collider3D& collider);
  /// A name as it may be shown: at most 32 code points, none that is invalid or a control.
  static std::string CleanName(std::string_view name);

  bool IsMine() const;
  void SetPlayerState(PlayerState state);
  PlayerState State() const { return PlayerState(state_.Get()); }
  /// Writes the state without the once-step.
  void SetStateDirectly(PlayerState state) { state_ = int32_t(state); }
  /// Applied at the next tick; an all-zero rotation keeps the heading.
  void Teleport(Vec3 position, Quat rotation);
  /// Removes the avatar from the session, trying again every 100 ms until it has gone.
  void Despawn();
  void SetName();
  std::string Name() const { return name_.Get(); }
  Vec2 CameraRotation() const { return {cameraPitch_.Get(), cameraYaw_.Get()}; }
  Quat GetCameraRotation() const;
  static float ClampAngle(float angle, float min, float max);

  const NetworkInputData& InputData() const { return inputData_; }
  Ref<NetworkCharacterControllerCustom> CharacterController() const { return _cc; }
  float CameraBottomClamp() const { return _cameraBottomClamp; }

  /// The name each owner gives its avatar; the look's own record supplies it.
  static inline std::function<std::string()> savedName = [] { return std::string(); };
  /// The local avatar, from its spawn until it goes: what the HUD, quests and stores reach.
  static inline Ref<Player> Local;
  /// Runs when the avatar's state changes to say which joystick filter the HUD should hold.
  static inline std::function<void(std::shared_ptr<IInputFilter>)> setJoystickFilter;

  Node playerCam;
  float _cameraBottomClamp = -30;
  float _cameraTopClamp = 70;
  Node CameraTarget;
  Node Body;
  Node RightHandPoint;
  Ref<NetworkCharacterControllerCustom> _cc;
  Ref<Label> _nameText;
  Ref<PlayerAnimations> Animations;

 protected:
  void Spawned() override;
  void Despawned() override;
  void FixedUpdateNetwork() override;
  void OnUpdate() override;

  virtual void SetStateBehaviour();
  virtual void SetStateBehaviourOnce();
  virtual void TeleportBehaviour();
  virtual void OnIsMine();
  virtual void OnIsNotMine();
  virtual void CalculateCameraTargetRotation();

 private:
  void OnNameChanged();
  Routine Despawning();

  NetText name_{this, NAME_CAPACITY, "", [this] { OnNameChanged(); }};
  NetInt state_{this, int32_t(PlayerState::MOVING)};
  NetFloat cameraPitch_{this};
  NetFloat cameraYaw_{this};

  NetworkInputData inputData_;
  Vec3 teleportPosition_{0};
  Quat teleportRotation_{1, 0, 0, 0};
  bool willTeleport_ = false;
  bool despawning_ = false;
};

/// After the app comes back to the front the kit may run many ticks in one frame to catch up: meanwhile the display
/// is blocked. The watch lasts at least `_checkTime` seconds, and as long as the catch-up lasts.
class PlayerNetworkControll : public NetworkBehaviour {
 public:
  static constexpr int MANY_TICKS = 10;

  bool NormalTickRate() const { return _free; }
  void SetNormalTickRate(bool free);
  /// What blocks the display while the ticks catch up; the display supplies it.
  static inline std::function<void(bool blocked)> setBlock;

  float _checkTime = 5;

 protected:
  void OnAppFocus(bool focused) override;
  void FixedUpdateNetwork() override;

 private:
  double _time = -1;
  bool _running = false;
  bool _free = true;
};

/// Switches off or removes its object on the peers that hold, or do not hold, the object's authority.
class DisableByNetworkAuthority : public NetworkBehaviour {
 public:
  enum class DisableType { DESTROY, DISABLE };
  enum class AuthorityType { STATE, INPUT };

  DisableType _disableType = DisableType::DESTROY;
  AuthorityType _authorityType = AuthorityType::STATE;
  bool _destroyHasAuthority = false;

 protected:
  void Spawned() override;
};

namespace NetEntityExtension {
/// Waits frame by frame until the component is in its session and every condition holds, then calls `callback`.
void WaitUntilIsValid(NetworkBehaviour& component, std::function<void()> callback,
                      std::vector<std::function<bool()>> conditions = {});
}  // namespace NetEntityExtension

namespace NetEntityIdTools {
/// Whether the id names an avatar that sits.
bool IsUsingSeat(NetEntityId id, const NetworkRunner& runner);
}  // namespace NetEntityIdTools

}  // namespace Vantor::Kelvaro::Metaverse
