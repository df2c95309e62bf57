#pragma once

#include "engine/ui/LookArea.h"
#include "world/input/UIVirtualJoystick.h"
#include "world/session/MultiplayerSceneManager.h"
#include "world/triggers/WorldTriggers.h"

namespace Vantor::Kelvaro::Metaverse {

/// The child's networked avatar, dressed in its owner's look on every peer: the template "World/Player".
void BuildPlayer(Node root);

/// The plaza's session: the child appears where it last left the plaza, or in the middle.
class Plaza : public MultiplayerSceneManager {
 public:
  MultiplayerMapID GetMapID() const override { return MultiplayerMapID::PLAZA; }

  Vec3 _defaultPlayerPosition{0, 0.5f, -6};
  PlayerSpawnPosition _spawnPositionAsset{"Plaza"};

 protected:
  void OnSpawnPlayer(NetworkRunner& runner, PlayerRef localPlayer) override;
};

/// The castle's session: the child appears at a random point of its hall.
class CastleInterior : public MultiplayerSceneManager {
 public:
  MultiplayerMapID GetMapID() const override { return MultiplayerMapID::CASTLE; }
  std::vector<Node> _playerSpawns;

 protected:
  void OnSpawnPlayer(NetworkRunner& runner, PlayerRef localPlayer) override;
};

/// Shows its button while the own avatar stands in its area.
class ShowButtonInArea : public Component, public IPlayerTriggers {
 public:
  void OnPlayerEnter(Player&) override { button.SetActive(true); }
  void OnPlayerExit(Player&) override { button.SetActive(false); }
  Node button;

 protected:
  void OnStart() override { button.SetActive(false); }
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

/// Binds the stick, the jump button, the keys and the look drag to the world's input record; their canvas is shown
/// and hidden with the display's, which also holds the stick for the avatar to filter.
class WorldControls : public Component {
 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Vec2 keys_{0};
  Ref<UIVirtualJoystick> stick_;
  bool jump_ = false;
  Ref<LookArea> look_;
};

/// The stick, the jump button and the look drag on a canvas of their own, which it answers: other buttons go on it.
Node BuildControls(Node root);
/// How a stage's haze, sun and view over the scene stand, where a scene has its own.
struct StageLight {
  float fogStart = 70;
  float fogEnd = 240;
  /// Its turn, in degrees about x and y.
  Vec2 sun{48, 140};
  /// How far the view over the scene looks down, in degrees.
  float overviewPitch = 24;
};
/// The sky, the sun, the camera that films whichever view is live, and a view over the scene until the child's own.
void BuildStage(Node root, Vec3 overviewAt, Color sky, const StageLight& light = {});
/// A door with an area before it: standing there shows the button that goes to `scene`, and coming back puts the
/// child somewhere in front of it.
void BuildButtonDoor(Node root, Node hud, Vec3 at, float yaw, const std::string& scene, const std::string& returnKey);

void RegisterScenes();

}  // namespace Vantor::Kelvaro::Metaverse
