#pragma once

#include "world/session/MultiplayerSceneManager.h"

namespace Vantor::Kelvaro::Metaverse {

/// The plaza's session: the child appears where it last left the plaza, or in the middle.
class Plaza : public MultiplayerSceneManager {
 public:
  MultiplayerMapID GetMapID() const override { return MultiplayerMapID::PLAZA; }

  Vec3 _defaultPlayerPosition{0, 0.5f, -6};

 protected:
  void OnSpawnPlayer(NetworkRunner& runner, PlayerRef localPlayer) override;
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
