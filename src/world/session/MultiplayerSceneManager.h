// Each scene of the world owns one shared session, held by its manager: it starts the session with the scene's map and
// the app's version, falls back to an offline copy of the scene when no session has begun after about 16 s, spawns
// the child's avatar once the child has joined, hands the kit the input of every tick, and turns a lost or refused
// connection into an alert that leads back to the world's entry.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Routine.h"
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

enum class MultiplayerState { Setup = 0, WaitingPlayers = 1, StartGame = 2, GameRunning = 3, End = 4 };
enum class MultiplayerStateProgress { Before = 0, Now = 1, After = 2 };

/// A hook that a game state runs: it starts whatever it does and returns the routine to wait for. Make it a function
/// that returns a routine, never a capturing coroutine lambda.
using MultiplayerHook = std::function<Routine()>;

/// The hooks of one state, a slot for each of its steps.
class MultiplayerEvent {
 public:
  static constexpr size_t PROGRESS_COUNT = 3;
  /// Joins the slot's hooks: they all start together, in the order added, and the last is waited for.
  void Add(MultiplayerStateProgress progress, MultiplayerHook callback);
  bool HasEvent(MultiplayerStateProgress progress) const { return !ProgressEvents[size_t(progress)].empty(); }
  const std::vector<MultiplayerHook>& GetEvent(MultiplayerStateProgress progress) const {
    return ProgressEvents[size_t(progress)];
  }

 private:
  std::array<std::vector<MultiplayerHook>, PROGRESS_COUNT> ProgressEvents;
};

/// Runs the hooks registered for each state of a game, one step after the other.
class MultiplayerStateManager : public Component {
 public:
  static constexpr size_t STATE_COUNT = 5;
  void GetEvent(MultiplayerState state, MultiplayerStateProgress progress, MultiplayerHook callback);
  /// Runs the state's steps in the background; a state that was never given a hook does nothing.
  void CallEvent(MultiplayerState state);
  MultiplayerState LastState() const { return lastState_; }
  MultiplayerStateProgress LastProgress() const { return lastProgress_; }

 private:
  MultiplayerEvent& CheckEvent(MultiplayerState state);
  Routine Run(MultiplayerState state);

  std::unique_ptr<std::array<std::optional<MultiplayerEvent>, STATE_COUNT>> events_;
  MultiplayerState lastState_ = MultiplayerState::Setup;
  MultiplayerStateProgress lastProgress_ = MultiplayerStateProgress::Before;
};

/// Reaches the live scene's state runner, when it has one.
namespace MultiplayerToolEvents {
void CreateEvent(MultiplayerState state, MultiplayerStateProgress progress, MultiplayerHook callback);
void CallEvent(MultiplayerState state);
}  // namespace MultiplayerToolEvents

/// A networked count of spawns, that each peer can raise.
class MultiplayerSpawnCount : public NetworkBehaviour {
 public:
  int32_t SpawnCount() const { return spawnCount_; }
  void SetSpawnCount(int32_t count) { spawnCount_ = count; }
  /// Raises the count, and answers it as this peer sees it.
  int32_t Count();

 protected:
  void Spawned() override;

 private:
  NetInt spawnCount_{this, 0};

 public:
  NetCall<> RpcClientIncrease{this, CallTarget::All, [this] { spawnCount_ = spawnCount_ + 1; }};
};

/// Where a game spawns its players; a scene's own kind says how.
class MultiplayerSpawnManager : public Component {
 public:
  static inline Ref<MultiplayerSpawnManager> Instance;
  Ref<MultiplayerSpawnCount> SpawnCount() const { return spawnCount_; }
  virtual bool IsReady() const { return bool(spawnCount_); }
  /// Keeps the counter, under this object.
  void SetSpawnCount(MultiplayerSpawnCount& counter);
  virtual Vec3 GetNetworkSpawnPosition(Vec3 position) = 0;

 protected:
  void OnWake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance.Get() == this) Instance = nullptr;
  }

 private:
  Ref<MultiplayerSpawnCount> spawnCount_;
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
  int GetCountdownSeconds() const { return 15; }
  /// The scene's name and the app's version.
  std::string GetLobbyName() const;
  /// On a shared session's master: no more children join, and no list shows the session.
  void CloseSession();
  /// Ends the session as a normal shutdown would.
  void Disconnect();

  /// The component of that type on the object recorded for `player`, if there is one.
  template <class T>
  static Ref<T> TryGetComponentFromPlayerRef(const NetworkRunner& runner, PlayerRef player) {
    const Ref<NetworkObject> object = runner.GetPlayerObject(player);
    return object ? object->Object().Get<T>() : Ref<T>();
  }

  /// The scene's state runner and spawn manager, and its spawn counter; any may be absent.
  Ref<MultiplayerStateManager> StateManager;
  Ref<MultiplayerSpawnManager> SpawnManager;
  Ref<MultiplayerSpawnCount> SpawnCount;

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
  /// Changes the count here alone.
  void PlayerJoined() { playerCount_ = playerCount_ + 1; }
  void PlayerLeft() { playerCount_ = playerCount_ - 1; }
  void StopGame() { gameRunning = false; }
  /// Set once the game has run, by its state hook.
  bool gameRunning = false;

 protected:
  void OnStart() override;
  void Spawned() override;

 private:
  void OnPlayerCountChanged();

  NetInt playerCount_{this, 0, [this] { OnPlayerCountChanged(); }};

 public:
  NetCall<> RpcPlayerJoined{this, CallTarget::StateAuthority, [this] { playerCount_ = playerCount_ + 1; }};
  NetCall<> RpcPlayerLeft{this, CallTarget::StateAuthority, [this] { playerCount_ = playerCount_ - 1; }};
};

}  // namespace Vantor::Kelvaro::Metaverse
