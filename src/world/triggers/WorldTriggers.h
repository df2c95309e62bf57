// The areas of the world's scenes that notice the child's own avatar: the shared enter-and-leave report that benches,
// characters and quest items listen to, water, ladders, teleports, the lift, the doors to other scenes and the finish
// and win zones. Other children's avatars pass through them, except at a finish line.
#pragma once

#include "engine/physics3d/Collider3D.h"
#include "world/avatar/Player.h"

namespace Vantor::Kelvaro::Metaverse {

class IPlayerTriggers {
 public:
  virtual ~IPlayerTriggers() = default;
  virtual void OnPlayerEnter(Player& player) = 0;
  virtual void OnPlayerExit(Player& player) = 0;
};

/// Reports the own avatar's coming and going, one avatar at a time, to the `IPlayerTriggers` beside it and to anyone
/// who listens.
class OnPlayerTrigger : public Component, public TriggerHandler3D {
 public:
  Signal<Player&> OnPlayerEnter;
  Signal<Player&> OnPlayerExit;
  bool IsPlayerOn() const { return playerOn_; }
  void RemoveAllListeners();

  void OnTriggerEnter(Collider3D& other) override;
  void OnTriggerExit(Ref<Collider3D> other) override;

 protected:
  void OnWake() override;
  void OnDestroy() override { RemoveAllListeners(); }

 private:
  bool playerOn_ = false;
  Ref<Player> player_;
};

class SwimmingTrigger : public Component, public IPlayerTriggers {
 public:
  void OnPlayerEnter(Player& player) override { player.SetPlayerState(PlayerState::SWIMMING); }
  void OnPlayerExit(Player& player) override { player.SetPlayerState(PlayerState::MOVING); }
};

/// Stops the avatar and sets it down at `_transform` 0.2 s after it came in, keeping its heading.
class TeleportToPosition : public Component, public IPlayerTriggers {
 public:
  static constexpr float DELAY_SECONDS = 0.2f;
  void OnPlayerEnter(Player& player) override;
  void OnPlayerExit(Player&) override {}

  Node _transform;
};

class Ladder : public Component, public TriggerHandler3D {
 public:
  void OnTriggerEnter(Collider3D& other) override;
  void OnTriggerExit(Ref<Collider3D> other) override;
};

/// A floor's safety net: the own avatar falling in comes back at a random spawn point.
class NetworkOnTriggerTeleport : public Component, public TriggerHandler3D {
 public:
  void OnTriggerEnter(Collider3D& other) override;

  std::vector<Node> _playerSpawns;
};

/// Rides up to the marker "PlatformUp" and down to "PlatformDown", resting a second at each.
class SlidePlatform : public Component, public TriggerHandler3D {
 public:
  static constexpr char PlatformUpName[] = "PlatformUp";
  static constexpr char PlatformDownName[] = "PlatformDown";
  static constexpr float SPEED = 20;

  void OnTriggerEnter(Collider3D& other) override;

  float speed = SPEED;
  bool moveDown = false;

 protected:
  void OnUpdate() override;
};

/// Where a door says the child comes back: a point on the building's footprint.
class IGetPosition {
 public:
  virtual ~IGetPosition() = default;
  virtual Vec3 GetPosition() const = 0;
};

/// A random point within a box around its object.
class RandomAreaPosition : public Component, public IGetPosition {
 public:
  Vec3 GetPosition() const override;
  Vec3 size{4, 0, 2};
};

/// A return position in the store, under "Plaza_Player_Spawn_Position_" + X, Y or Z + its name.
class PlayerSpawnPosition {
 public:
  explicit PlayerSpawnPosition(std::string name) : name_(std::move(name)) {}
  Vec3 Get(Vec3 fallback);
  void Set(Vec3 position);
  void Set(const IGetPosition& source) { Set(source.GetPosition()); }
  void Save() const;
  const std::string& Name() const { return name_; }

 private:
  std::string Key(char axis) const;
  std::string name_;
  Vec3 spawnPosition_{0};
};

/// A button door: refused while a quest runs, else it goes to its scene and keeps the point to come back to.
class LoadScene : public Component {
 public:
  void LoadNewScene();

  std::string _scene;
  bool _setSpawnPosition = false;
  std::optional<PlayerSpawnPosition> _playerSpawnPosition;

  /// Whether a running quest keeps the child in the scene; it tells the child so itself.
  static inline std::function<bool()> ChangeSceneIsBlock = [] { return false; };

 protected:
  void OnWake() override;

 private:
  const IGetPosition* spawnPosition_ = nullptr;
};

/// A door that the own avatar walks through; it asks nothing of quests.
class LoadSceneOnTrigger : public Component, public TriggerHandler3D {
 public:
  void OnTriggerEnter(Collider3D& other) override;
  std::string _scene;
};

class WinLoseOnTrigger : public Component, public TriggerHandler3D {
 public:
  void OnTriggerEnter(Collider3D& other) override;
  bool IfTriggerWin = true;
};

/// The first avatar over the line, on this peer, wins.
class FinishTrigger : public Component, public TriggerHandler3D {
 public:
  void OnTriggerEnter(Collider3D& other) override;
  bool _canWin = true;
  /// What the scene's manager does with a finish; the world's scenes do nothing.
  static inline std::function<void(Player&, bool canWin)> OnPlayerFinish;
};

}  // namespace Vantor::Kelvaro::Metaverse
