#pragma once

#include "world/session/MultiplayerSceneManager.h"
#include "world/triggers/WorldTriggers.h"

namespace Vantor::Kelvaro::Metaverse {

/// The plaza's session: the child appears where it last left the plaza, or in the middle.
class Plaza : public MultiplayerSceneManager {
 public:
  MultiplayerMapID GetMapID() const override { return MultiplayerMapID::PLAZA; }

  Vec3 _defaultPlayerPosition{0, 0.5f, -6};
  PlayerSpawnPosition _spawnPositionAsset{"Plaza"};

 protected:
  void OnSpawnPlayer(NetworkRunner& runner, PlayerRef localPlayer) override;
};

/// Keeps where the child stands whenever it leaves for another world scene or a game, to come back there.
class AutoSavePlayerSpawnPosition : public Component {
 public:
  PlayerSpawnPosition* _spawnPosition = nullptr;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Store();
};

/// Binds the sticks, the jump button, the keys and the look drag to the world's input record, until the world's own
/// display binds them.
class WorldControls : public Component {
 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Vec2 move_{0};
  bool jump_ = false;
};

void RegisterScenes();

}  // namespace Vantor::Kelvaro::Metaverse
