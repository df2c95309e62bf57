/*
 * Runs one scene's network session from wake to destruction, and the counters and state hooks that
 * its games use. The manager claims the static Instance as it wakes, then launches a runner that
 * reports joins, input and failures back through the callbacks. The load screen stays locked until
 * the own avatar is spawned or the connection fails. Whatever replaces or ends a runner on purpose
 * must keep that end from raising the alert, either by the reason Ok or by taking the callbacks
 * off first. Hooks are registered and called through Instance, so they need a live manager that
 * has a StateManager.
 */
#include "world/session/MultiplayerSceneManager.h"

#include <fmt/format.h>

#include "app/tables/Scenes.h"
#include "engine/core/Stage.h"
#include "engine/runtime/Device.h"
#include "framework/navigation/Navigator.h"
#include "framework/navigation/WorldFlags.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "world/avatar/Player.h"
#include "world/input/PlayerMovementInput.h"
#include "world/quests/Quests.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

namespace Navigator = Marrek::Navigation::Navigator;
using Marrek::BaseUI::AlertDialog;

/// A hook that has nothing to wait for.
Routine Done() { co_return; }

}  // namespace

// Reads the digits from left to right and stops at the first character that is neither digit nor
// dot: "1.2.3-b4" goes 1, 12, 123 and ends at the dash. Empty text gives 0.
int32_t MultiplayerSceneManager::VersionNumber(std::string_view version) {
  int32_t number = 0;
  for (const char digit : version) {
    if (digit == '.') continue;
    if (digit < '0' || digit > '9') break;
    number = number * 10 + (digit - '0');
  }
  return number;
}

int32_t MultiplayerSceneManager::GetAppVersion() { return VersionNumber(Device::AppVersion()); }

// Keeps the version's dots, unlike GetAppVersion: a stage named Hall at 1.2.3 gives "Hall_1.2.3".
std::string MultiplayerSceneManager::GetLobbyName() const {
  return Stage::Active().Name() + "_" + Device::AppVersion();
}

void MultiplayerSceneManager::CloseSession() {
  if (runner_ && runner_->Mode() == GameMode::Shared && runner_->IsMaster()) runner_->CloseSession();
}

void MultiplayerSceneManager::Disconnect() {
  if (!runner_) return;
  const Ref<NetworkRunner> runner = runner_;
  // Cleared before the shutdown, so that Runner() answers null from here on and OnDestroy has
  // nothing left to end. The callbacks stay registered; the reason Ok is what keeps OnShutdown
  // quiet.
  runner_ = nullptr;
  runner->Shutdown(ShutdownReason::Ok);
  Destroy(runner->Object());
}

void MultiplayerSceneManager::OnWake() {
  connectionDidFailed = false;
  // A manager left over from another scene goes with its object. Its OnDestroy may run after the
  // next line, which is why it clears Instance only if that still points to itself.
  if (Instance && Instance.Get() != this) Destroy(Instance->Object());
  Instance = this;
  if (!sceneRoot) sceneRoot = Object().GetScene().Root();
  // Nothing held in the last scene, such as a jump pressed as it went, goes on acting here.
  PlayerMovementInput::Shared().Clear();
  LoadAdditiveScenes();
}

void MultiplayerSceneManager::OnStart() { StartRoutine(Launch()); }

void MultiplayerSceneManager::LoadAdditiveScenes() {
  // The interface scene is optional: where none is registered, the world runs without it.
  if (Stage::IsRegistered(Scenes::METAVERSE_UI)) Navigator::LoadUI(Scenes::METAVERSE_UI);
}

Ref<NetworkRunner> MultiplayerSceneManager::MakeRunner() {
  const Node node = Instantiate(RUNNER_TEMPLATE, Object());
  Ref<NetworkRunner> runner = node.Get<NetworkRunner>();
  if (!relayAddress.empty()) runner->relayAddress = relayAddress;
  runner->providesInput = true;
  // The callbacks are attached before either caller starts the runner, so nothing that happens
  // during the start is missed.
  runner->AddCallbacks(this);
  return runner;
}

Routine MultiplayerSceneManager::Launch() {
  runner_ = MakeRunner();
  std::map<std::string, int32_t> properties;
  if (GetGameMode() == GameMode::Shared) {
    // Only a shared session carries the map and the version.
    properties = {{"map", int32_t(GetMapID())}, {"version", GetAppVersion()}};
  }
  task_ = runner_->Start({.mode = GetGameMode(), .scene = sceneRoot, .properties = std::move(properties)});
  int budget = START_BUDGET_MS;
  // Asks only whether the start has completed, not how it went: a refused connection is answered
  // in OnConnectFailed.
  while (!task_->IsCompleted()) {
    co_await Seconds(BUDGET_STEP_MS / 1000.0f);
    // Asked again after the wait, so that a start completed during the last second is not thrown
    // away for an offline one.
    if (task_->IsCompleted()) break;
    budget -= BUDGET_STEP_MS;
    // Zero still passes: fifteen waits bring 15000 down to 0, and the sixteenth gives -1000 and
    // goes offline.
    if (budget < 0) {
      StartRoutine(StartSingle());
      co_return;
    }
  }
}

Routine MultiplayerSceneManager::StartSingle() {
  // The first runner's own end is a normal one, and raises no alert.
  const Ref<NetworkRunner> old = runner_;
  runner_ = nullptr;
  if (old) {
    // The callbacks come off before the shutdown, so that a late event of the old runner, such as
    // a join, cannot spawn an avatar for a session that is being dropped.
    old->RemoveCallbacks(this);
    old->Shutdown(ShutdownReason::Ok);
    // The old runner's object goes at once and a frame passes before the next one is made, so that
    // the two never stand side by side.
    DestroyNow(old->Object());
  }
  co_await NextFrame();
  runner_ = MakeRunner();
  task_ = runner_->Start({.mode = GameMode::Single, .scene = sceneRoot});
}

Ref<NetworkObject> MultiplayerSceneManager::SpawnAvatar(NetworkRunner& runner, PlayerRef localPlayer, Vec3 position,
                                                        Vec3 rotation) {
  return runner.Spawn("World/Player", position, rotation, localPlayer);
}

void MultiplayerSceneManager::ReleaseLoadScreen() { Marrek::Navigation::WorldFlags::isLoadScreenLocked = false; }

void MultiplayerSceneManager::OnPlayerJoined(NetworkRunner& runner, PlayerRef player) {
  // Each peer spawns its own avatar alone. The load screen is released after the spawn, so it does
  // not lift on a scene without the child.
  if (player != runner.LocalPlayer()) return;
  OnSpawnPlayer(runner, player);
  ReleaseLoadScreen();
}

void MultiplayerSceneManager::OnPlayerLeft(NetworkRunner& runner, PlayerRef player) {
  const Ref<NetworkObject> object = runner.GetPlayerObject(player);
  if (!object) return;
  if (const Ref<Player> avatar = object->Object().Get<Player>()) avatar->Despawn();
}

void MultiplayerSceneManager::OnInput(NetworkRunner&, NetworkInput& input) {
  input.Set(PlayerMovementInput::Shared().GetInput());
}

void MultiplayerSceneManager::LeaveForSplash() {
  Navigator::NavigateThroughMetaverse(Scenes::METAVERSE_SPLASH, false, false);
}

void MultiplayerSceneManager::OnShutdown(NetworkRunner&, ShutdownReason reason) {
  if (reason == ShutdownReason::Ok) return;
  connectionDidFailed = true;
  // The session may end before the own join, which would otherwise have released the screen; the
  // alert must not wait behind it.
  ReleaseLoadScreen();
  AlertDialog::Show("Erro", fmt::format("A conexão com o servidor foi interrompida.<br>Erro: #{}", int(reason)), "OK",
                    &MultiplayerSceneManager::LeaveForSplash);
}

void MultiplayerSceneManager::OnConnectFailed(NetworkRunner&, const std::string&, ConnectFailReason reason) {
  connectionDidFailed = true;
  ReleaseLoadScreen();
  AlertDialog::Show("Erro", fmt::format("A conexão com o servidor falhou.<br>Erro: #{}", ReasonName(reason)), "OK",
                    &MultiplayerSceneManager::LeaveForSplash);
}

void MultiplayerSceneManager::OnDisconnected(NetworkRunner&) {
  // A request made while a transition runs would be dropped, and the screen would lift on a scene without a session:
  // it waits for the transition to end.
  After(Until([] { return !Navigator::IsBusy(); }), &MultiplayerSceneManager::LeaveForSplash);
}

void MultiplayerSceneManager::OnDestroy() {
  connectionDidFailed = false;
  // These signals are static and outlive the scene, so its listeners are dropped by hand.
  MultiplayerPlayerEventsManager::Clear();
  // A quest lives no longer than the scene that gave it, however the child left.
  QuestManager::Instance().ResetQuest();
  QuestManagerBehaviour::ResetQuest();
  if (Instance.Get() == this) Instance = nullptr;
  if (runner_) {
    // Taken off first, so that the runner's end does not call a manager that is going away.
    runner_->RemoveCallbacks(this);
    Destroy(runner_->Object());
  }
}

// ---- Player counter ------------------------------------------------------------------------------------------------

void MultiplayerPlayerEventsManager::Clear() {
  onPlayerCountChanged.Clear();
  onPlayerWin.Clear();
  onPlayerLose.Clear();
}

void MultiplayerPlayerEventsManager::OnStart() {
  MultiplayerToolEvents::CreateEvent(MultiplayerState::GameRunning, MultiplayerStateProgress::After,
                                     [counter = Ref<MultiplayerPlayerEventsManager>(this)] {
                                       // The state runner keeps the hook and may run it after the
                                       // counter is gone, hence the test.
                                       if (counter) counter->gameRunning = true;
                                       return Done();
                                     });
}

void MultiplayerPlayerEventsManager::Spawned() {
  // Each arriving peer adds one: the master writes the count itself, the others ask the state
  // authority to do it.
  if (Runner().IsMaster()) {
    playerCount_ = playerCount_ + 1;
  } else {
    RpcPlayerJoined();
  }
}

void MultiplayerPlayerEventsManager::OnPlayerCountChanged() {
  onPlayerCountChanged.Emit(playerCount_);
  const Ref<MultiplayerSceneManager> manager = MultiplayerSceneManager::Instance;
  // Compares for equality, so later arrivals do not start the game again: with the default of 1
  // the first child starts it, and a count of 2 calls nothing.
  if (manager && playerCount_ == manager->GetPlayerCountToStart()) {
    MultiplayerToolEvents::CallEvent(MultiplayerState::StartGame);
  }
  if (playerCount_ == 1) onHaveOnePlayer.Emit();
}

// ---- State hooks ---------------------------------------------------------------------------------------------------

void MultiplayerEvent::Add(MultiplayerStateProgress progress, MultiplayerHook callback) {
  std::vector<MultiplayerHook>& slot = ProgressEvents[size_t(progress)];
  // A slot is either empty or opens with Done. After adding A and B it holds Done, A, B: Run
  // starts the first two and waits for B.
  if (slot.empty()) slot.push_back(Done);
  slot.push_back(std::move(callback));
}

MultiplayerEvent& MultiplayerStateManager::CheckEvent(MultiplayerState state) {
  if (!events_) events_ = std::make_unique<std::array<std::optional<MultiplayerEvent>, STATE_COUNT>>();
  std::optional<MultiplayerEvent>& event = (*events_)[size_t(state)];
  // Made on first use, so an empty entry means that the state never got a hook, which CallEvent
  // relies on.
  if (!event) event.emplace();
  return *event;
}

void MultiplayerStateManager::GetEvent(MultiplayerState state, MultiplayerStateProgress progress,
                                       MultiplayerHook callback) {
  CheckEvent(state).Add(progress, std::move(callback));
}

void MultiplayerStateManager::CallEvent(MultiplayerState state) {
  // Looks without creating anything. A state without hooks leaves LastState and LastProgress as
  // they were.
  if (!events_ || !(*events_)[size_t(state)]) return;
  StartRoutine(Run(state));
}

Routine MultiplayerStateManager::Run(MultiplayerState state) {
  lastState_ = state;
  for (const MultiplayerStateProgress progress :
       {MultiplayerStateProgress::Before, MultiplayerStateProgress::Now, MultiplayerStateProgress::After}) {
    lastProgress_ = progress;
    // A copy, because a hook may add another to this same slot while the step runs, and the
    // growing vector would move its contents. What is added then runs from the next call on.
    const std::vector<MultiplayerHook> hooks = (*events_)[size_t(state)]->GetEvent(progress);
    if (hooks.empty()) continue;
    // Every hook of the step starts; the step ends with the last one's routine.
    for (size_t i = 0; i + 1 < hooks.size(); ++i) StartRoutine(hooks[i]());
    Routine last = hooks.back()();
    co_await last;
  }
}

void MultiplayerToolEvents::CreateEvent(MultiplayerState state, MultiplayerStateProgress progress,
                                        MultiplayerHook callback) {
  const Ref<MultiplayerSceneManager> manager = MultiplayerSceneManager::Instance;
  // Without a state runner the hook is dropped, not kept for later, so register it once the
  // manager is set up.
  if (manager && manager->StateManager) manager->StateManager->GetEvent(state, progress, std::move(callback));
}

void MultiplayerToolEvents::CallEvent(MultiplayerState state) {
  const Ref<MultiplayerSceneManager> manager = MultiplayerSceneManager::Instance;
  if (manager && manager->StateManager) manager->StateManager->CallEvent(state);
}

// ---- Spawn counter -------------------------------------------------------------------------------------------------

void MultiplayerSpawnCount::Spawned() {
  if (MultiplayerSpawnManager::Instance) MultiplayerSpawnManager::Instance->SetSpawnCount(*this);
}

int32_t MultiplayerSpawnCount::Count() {
  if (Runner().Mode() == GameMode::Shared && Runner().IsMaster()) {
    spawnCount_ = spawnCount_ + 1;
  } else {
    RpcClientIncrease();
  }
  return spawnCount_;
}

void MultiplayerSpawnManager::SetSpawnCount(MultiplayerSpawnCount& counter) {
  spawnCount_ = &counter;
  counter.Object().SetParent(Object());
}

}  // namespace Vantor::Kelvaro::Metaverse
