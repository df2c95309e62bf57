/*
 * Turns collider contacts into what the world does with a player: reports to listeners, teleports,
 * climbing, scene changes, and winning or finishing. Most handlers first pass the collider through
 * OwnAvatar, so another child's avatar seen on this device sets off nothing here; the finish line
 * also counts the others, and the sliding platform looks at marker names instead. A door that
 * remembers a return place stores it by axis in the Store, and PlayerSpawnPosition checks it when
 * it is read back.
 */
#include "world/triggers/WorldTriggers.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Store.h"
#include "framework/navigation/Navigator.h"
#include "world/session/MultiplayerSceneManager.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

namespace Navigator = Marrek::Navigation::Navigator;

constexpr float PLATFORM_REST_SECONDS = 1;

// Null both for a collider that belongs to no player and for another child's avatar, so callers
// need only the one check.
Ref<Player> OwnAvatar(const Collider3D& collider) {
  const Ref<Player> player = Player::GetByCollider(collider);
  return player && player->IsMine() ? player : nullptr;
}

}  // namespace

// ---- The shared report ---------------------------------------------------------------------------------------------

void OnPlayerTrigger::OnWake() {
  // Only listeners already on the object when this wakes are connected; one added later hears
  // nothing.
  for (const Ref<Component>& component : Object().GetAll<Component>()) {
    auto* listener = dynamic_cast<IPlayerTriggers*>(component.Get());
    if (!listener) continue;
    OnPlayerEnter.Connect(*component, [listener](Player& player) { listener->OnPlayerEnter(player); });
    OnPlayerExit.Connect(*component, [listener](Player& player) { listener->OnPlayerExit(player); });
  }
}

void OnPlayerTrigger::RemoveAllListeners() {
  OnPlayerEnter.Clear();
  OnPlayerExit.Clear();
}

void OnPlayerTrigger::OnTriggerEnter(Collider3D& other) {
  // Once an enter has been reported, further ones are dropped until an exit, so listeners get
  // enter and exit in turn.
  if (playerOn_) return;
  const Ref<Player> player = OwnAvatar(other);
  if (!player) return;
  playerOn_ = true;
  player_ = player;
  OnPlayerEnter.Emit(*player);
}

void OnPlayerTrigger::OnTriggerExit(Ref<Collider3D> other) {
  if (!playerOn_ || !other) return;
  const Ref<Player> player = OwnAvatar(*other);
  if (!player) return;
  playerOn_ = false;
  player_ = nullptr;
  OnPlayerExit.Emit(*player);
}

// ---- Movement areas ------------------------------------------------------------------------------------------------

void TeleportToPosition::OnPlayerEnter(Player& player) {
  // The avatar may have left or despawned during the delay, so it is held by reference and checked
  // again before it is moved.
  After(Seconds(DELAY_SECONDS), [this, avatar = Ref<Player>(&player)] {
    if (!avatar || !avatar->IsSpawned() || !_transform) return;
    avatar->SetPlayerState(PlayerState::STOP);
    avatar->Teleport(_transform.WorldPosition(), Quat(0, 0, 0, 0));
  });
}

void Ladder::OnTriggerEnter(Collider3D& other) {
  const Ref<Player> player = OwnAvatar(other);
  if (!player) return;
  // The ladder holds her: the hop that caught it would otherwise carry on where she steps off at the top, and throw
  // her over the deck's rails.
  if (const Ref<NetworkCharacterControllerCustom> cc = player->CharacterController()) cc->SetVelocity(Vec3(0));
  player->SetPlayerState(PlayerState::CLIMBING);
}

void Ladder::OnTriggerExit(Ref<Collider3D> other) {
  if (!other) return;
  if (const Ref<Player> player = OwnAvatar(*other)) player->SetPlayerState(PlayerState::MOVING);
}

void NetworkOnTriggerTeleport::OnTriggerEnter(Collider3D& other) {
  const Ref<Player> player = OwnAvatar(other);
  if (!player || _playerSpawns.empty()) return;
  const Node spawn = _playerSpawns[Random::Range(0, int(_playerSpawns.size()))];
  player->Teleport(spawn.WorldPosition(), Quat(0, 0, 0, 0));
}

void SlidePlatform::OnUpdate() {
  // Its rides are timed from the child's arrival, which waits on the session, and not from the scene's loading.
  if (!Player::Local) return;
  Object().SetPosition(Object().Position() + Vec3(0, (moveDown ? -speed : speed) * Time::Delta(), 0));
}

void SlidePlatform::OnTriggerEnter(Collider3D& other) {
  const std::string& name = other.Object().Name();
  // A marker's name gives the direction to turn to, not where it stands. Going up, the platform
  // turns at PlatformDownName: moveDown becomes true, speed drops to 0, and after 1 second it sets
  // off down. A marker for the direction it already has is ignored, so it can leave the one it has
  // just turned at.
  const bool turnsHere = (name == PlatformDownName && !moveDown) || (name == PlatformUpName && moveDown);
  if (!turnsHere) return;
  moveDown = name == PlatformDownName;
  speed = 0;
  After(Seconds(PLATFORM_REST_SECONDS), [this] { speed = SPEED; });
}

// ---- Return positions ----------------------------------------------------------------------------------------------

Vec3 RandomAreaPosition::GetPosition() const {
  // A point in the box centred on the object, turned and placed with it: a size of 4 gives -2 to 2
  // on that axis.
  const Vec3 half = size / 2.0f;
  return Object().ToWorld(
      {Random::Range(-half.x, half.x), Random::Range(-half.y, half.y), Random::Range(-half.z, half.z)});
}

std::string PlayerSpawnPosition::Key(char axis) const {
  return std::string("Plaza_Player_Spawn_Position_") + axis + name_;
}

Vec3 PlayerSpawnPosition::Get(Vec3 fallback) {
  // No place of the world lies this far from its middle: a point beyond it, or not a number, was damaged.
  constexpr float REACH = 1000;
  for (int i = 0; i < 3; ++i) {
    // 'X' + i runs through X, Y and Z, so with the name "A" the first key ends in "XA". Save has
    // to build its keys the same way.
    const std::string key = Key(char('X' + i));
    spawnPosition_[i] = Store::Has(key) ? Store::GetFloat(key) : fallback[i];
  }
  for (int i = 0; i < 3; ++i) {
    // One bad axis discards the whole point: a stored (5, 2000, 3) becomes the fallback, not a mix
    // of the two. An axis that was never stored takes only its own value from the fallback.
    if (!std::isfinite(spawnPosition_[i]) || std::abs(spawnPosition_[i]) > REACH) spawnPosition_ = fallback;
  }
  return spawnPosition_;
}

void PlayerSpawnPosition::Set(Vec3 position) {
  spawnPosition_ = position;
  Save();
}

void PlayerSpawnPosition::Save() const {
  Store::Together([&] {
    for (int i = 0; i < 3; ++i) Store::SetFloat(Key(char('X' + i)), spawnPosition_[i]);
  });
}

// ---- Doors ---------------------------------------------------------------------------------------------------------

void LoadScene::OnWake() {
  if (!_setSpawnPosition) return;
  for (const Ref<Component>& component : Object().GetAll<Component>()) {
    // With several position sources on the object, the last one found is used.
    if (const auto* source = dynamic_cast<const IGetPosition*>(component.Get())) spawnPosition_ = source;
  }
}

void LoadScene::LoadNewScene() {
  // While scene changes are blocked nothing is stored either, so the return place changes only
  // with a press that navigates.
  if (ChangeSceneIsBlock()) return;
  Navigator::NavigateThroughMetaverse(_scene, true);
  if (_setSpawnPosition && _playerSpawnPosition && spawnPosition_) _playerSpawnPosition->Set(*spawnPosition_);
}

void LoadSceneOnTrigger::OnTriggerEnter(Collider3D& other) {
  if (!IsEnabled() || !OwnAvatar(other)) return;
  // Switched off before navigating, so that a second contact during the change of scene does not
  // ask for it again.
  SetEnabled(false);
  Navigator::NavigateThroughMetaverse(_scene, true, false);
}

void WinLoseOnTrigger::OnTriggerEnter(Collider3D& other) {
  if (!OwnAvatar(other)) return;
  (IfTriggerWin ? MultiplayerPlayerEventsManager::onPlayerWin : MultiplayerPlayerEventsManager::onPlayerLose).Emit();
}

// The first player across, whoever it is, uses up the win. If another child crosses first, _canWin
// is already false when this child's avatar arrives, and OnPlayerFinish is told so. The flag is
// therefore passed on before it is cleared.
void FinishTrigger::OnTriggerEnter(Collider3D& other) {
  const Ref<Player> player = Player::GetByCollider(other);
  if (!player) return;
  if (player->IsMine()) {
    if (OnPlayerFinish) OnPlayerFinish(*player, _canWin);
    Object().SetActive(false);
  }
  _canWin = false;
}

}  // namespace Vantor::Kelvaro::Metaverse
