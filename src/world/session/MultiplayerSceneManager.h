// Each scene of the world owns one shared session, held by its manager: it starts the session with the scene's map and
// the app's version, falls back to an offline copy of the scene when no session has begun after about 16 s, spawns
// the child's avatar once the child has joined, hands the kit the input of every tick, and turns a lost or refused
// connection into an alert that leads back to the world's entry.
#pragma once

#include "engine/net/Network.h"
#include "engine/render/Camera.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;
using namespace Engine::Net;

enum class MultiplayerMapID : int32_t {
  INTRO = 1,
  PLAZA = 2,
  CINEMA = 3,
  CLOTHING_STORE = 4,
  CASTLE = 5,
  GAMEROOM = 6
};

class MultiplayerSceneManager : public Component, public INetworkCallbacks {
 public:
  static inline Ref<MultiplayerSceneManager> Instance;
  /// Set while a connection has failed, until the next scene's manager.
  static inline bool connectionDidFailed = false;
  /// The start's budget, counted down a second at a time: the offline copy follows the sixteenth wait.
  static constexpr int START_BUDGET_MS = 15000;
  static constexpr int BUDGET_STEP_MS = 1000;
  static constexpr char RUNNER_TEMPLATE[] = "World/Runner";

  /// The app's version with its dots taken out, as a number: 1.2.3 gives 123.
  static int32_t GetAppVersion();
  static int32_t VersionNumber(std::string_view version);

  virtual MultiplayerMapID GetMapID() const = 0;
  virtual GameMode GetGameMode() const { return GameMode::Shared; }
  virtual int GetPlayerCountToStart() const { return 1; }

  Ref<NetworkRunner> Runner() const { return runner_; }
  /// Where the scene's networked objects live; the manager's scene by default.
  Node sceneRoot;
  /// Empty for the runner's own.
  std::string relayAddress;

  void OnPlayerJoined(NetworkRunner& runner, PlayerRef player) override;
  void OnPlayerLeft(NetworkRunner& runner, PlayerRef player) override;
  void OnInput(NetworkRunner& runner, NetworkInput& input) override;
  void OnShutdown(NetworkRunner& runner, ShutdownReason reason) override;
  void OnConnectFailed(NetworkRunner& runner, const std::string& address, ConnectFailReason reason) override;
  void OnDisconnected(NetworkRunner& runner) override;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  /// Spawns the child's avatar: each scene places it its own way.
  virtual void OnSpawnPlayer(NetworkRunner& runner, PlayerRef localPlayer) = 0;
  virtual void LoadAdditiveScenes();
  /// Spawns `_player`'s template for the child.
  Ref<NetworkObject> SpawnAvatar(NetworkRunner& runner, PlayerRef localPlayer, Vec3 position, Vec3 rotation);
  static void ReleaseLoadScreen();

 private:
  Routine Launch();
  Routine StartSingle();
  Ref<NetworkRunner> MakeRunner();
  static void LeaveForSplash();

  Ref<NetworkRunner> runner_;
  std::shared_ptr<const StartTask> task_;
};

/// The scene's player counter: its count only ever grows, as children arrive.
class MultiplayerPlayerEventsManager : public NetworkBehaviour {
 public:
  static inline Signal<int> onPlayerCountChanged;
  static inline Signal<> onPlayerWin;
  static inline Signal<> onPlayerLose;
  static inline Signal<> onHaveOnePlayer;
  /// Drops the listeners that belong to one scene.
  static void Clear();

  int PlayerCount() const { return playerCount_; }
  bool gameRunning = false;

 protected:
  void Spawned() override;

 private:
  void OnPlayerCountChanged();

  NetInt playerCount_{this, 0, [this] { OnPlayerCountChanged(); }};
  NetCall<> RpcPlayerJoined{this, CallTarget::StateAuthority, [this] { playerCount_ = playerCount_ + 1; }};
};

}  // namespace Vantor::Kelvaro::Metaverse
