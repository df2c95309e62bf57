#include "framework/navigation/Navigator.h"

#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "engine/render3d/Model.h"
#include "engine/runtime/Runtime.h"
#include "framework/navigation/WorldFlags.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Marrek::Navigation::Navigator {
namespace {

/// A navigation behind a transition scene, from its request until that scene has gone.
struct Transition {
  /// Set while the scene is on screen and not yet asked to go.
  std::optional<Scene> shown;
  bool targetLoaded = false;
  Action unloadAction;
  /// `ShouldReturnToMetaverse` as it was, in case the child ends up where they came from.
  bool returnedToMetaverse = false;
  /// Holds the models that the target reads, read while the transition covers the screen, until the target takes them.
  std::unique_ptr<Tracked> reader = std::make_unique<Tracked>();
};

std::optional<Transition> transition;
bool loading = false;
bool unloading = false;

NavigatorData& Data() { return NavigatorData::Instance(); }

bool IsTransitionOn() {
  // A direct load takes the transition scene with it, and with that the controller that would have ended it.
  if (transition && transition->shown && !*transition->shown) transition.reset();
  return transition.has_value();
}

bool IsNavigating() { return loading || (IsTransitionOn() && !transition->targetLoaded); }

void RunSceneChangeActions() {
  for (const Action& action : std::exchange(OnSceneChangeActions, {})) {
    try {
      action.CallUnguarded();
    } catch (const std::exception& failure) {
      Log::Warning("A scene-change action failed: {}", failure.what());
    }
  }
}

/// Replaces all scenes. Only a load that may have to wait for a download holds other requests off.
void LoadDirectly(const std::string& sceneName, Action onComplete) {
  const auto finish = [onComplete] {
    loading = false;
    onComplete();
  };
  if (IsSceneInBuildSettings(sceneName)) {
    Stage::Load(sceneName);
    finish();
  } else {
    loading = true;
    Stage::Load(sceneName, {}, {Owner::Forever(), finish});
  }
}

/// Undoes what was set for a target that will not come.
void GiveUpTarget() {
  WorldFlags::isLoadScreenLocked = false;
  Data().TargetAssetReferenceScene = {};
  if (transition) ShouldReturnToMetaverse = transition->returnedToMetaverse;
}

void OnTransitionSceneLoaded(Scene scene) {
  if (!scene) {
    GiveUpTarget();
    transition.reset();
  } else if (transition) {
    transition->shown = scene;
    // A direct load that was asked for just ahead of the transition has replaced the caller.
    if (!IsSceneLoaded(Data().CallerScene) && Stage::Active() != scene) Data().CallerScene = Stage::Active().Name();
  }
}

/// The target is given either by name or by reference.
void BeginTransition(const std::string& sceneName, const SceneReference& reference, const std::string& transitionScene,
                     Action unloadAction, bool returnedToMetaverse) {
  if (IsBusy()) return;
  transition = {.unloadAction = std::move(unloadAction), .returnedToMetaverse = returnedToMetaverse};
  Data().UpdateNavigatorData(sceneName, transitionScene);
  Data().TargetAssetReferenceScene = reference;
  RunSceneChangeActions();
  Model::ReadAheadFor(reference ? reference.SceneName() : Data().TargetScene, *transition->reader);
  Stage::Load(Data().TransitionScene, {.mode = LoadMode::Additive}, &OnTransitionSceneLoaded);
}

void LoadBesideTransition(const std::string& sceneName, std::function<void(Scene)> onDone) {
  Stage::Load(sceneName, {.mode = LoadMode::Additive, .makeActive = true, .drawnNextFrame = true},
              {Owner::Forever(), std::move(onDone)});
}

/// Runs `then` in the first frame that draws the scene: a scene loaded beside the transition may wait undrawn for some
/// frames while what it brings is made ready, and the transition covers it until then.
void WhenDrawn(Scene scene, const Action& then) {
  if (!scene || Stage::IsDrawn(scene.Root())) return then();
  Post({Owner::Forever(), [scene, then] { WhenDrawn(scene, then); }});
}

void CrossWorldBorder() {
  OnMetaverseSceneChange.Emit();
  Sound::SoundManager::Instance().KillAllSounds();
}

}  // namespace

void Navigate(const std::string& sceneName, Action onComplete) {
  if (IsNavigating()) return;
  loading = true;
  RunSceneChangeActions();
  Data().UpdateNavigatorData(sceneName, LOADING_SCENE);
  LoadDirectly(Data().TargetScene, std::move(onComplete));
}

void Navigate(const SceneReference& scene) {
  if (!IsNavigating()) LoadDirectly(scene.SceneName(), {});
}

void ReloadScene() {
  if (IsNavigating()) return;
  Data().UpdateNavigatorData(NavigatorData::CurrentScene(), LOADING_SCENE);
  LoadDirectly(Data().TargetScene, {});
}

void NavigateWithTransition(const std::string& sceneName, const std::string& transitionScene, Action unloadAction) {
  BeginTransition(sceneName, {}, transitionScene, std::move(unloadAction), ShouldReturnToMetaverse);
}

void NavigateWithTransition(const SceneReference& scene, Action unloadAction, const std::string& transitionScene) {
  BeginTransition({}, scene, transitionScene, std::move(unloadAction), ShouldReturnToMetaverse);
}

void NavigateThroughMetaverse(const std::string& sceneName, bool lockLoadScreen, bool showOfferDialog) {
  const bool returned = std::exchange(ShouldReturnToMetaverse, false);
  WorldFlags::shouldPresentOffer = showOfferDialog;
  BeginTransition(sceneName, {}, METAVERSE_LOAD_SCREEN, {}, returned);
  CrossWorldBorder();
  WorldFlags::isLoadScreenLocked = lockLoadScreen;
}

void NavigateThroughMetaverse(const SceneReference& scene, bool lockLoadScreen) {
  NavigateThroughMetaverse(scene.SceneName(), lockLoadScreen, false);
}

void NavigateOutsideMetaverse(const SceneReference& scene) {
  const bool returned = std::exchange(ShouldReturnToMetaverse, true);
  BeginTransition({}, scene, LOADING_SCENE, &CrossWorldBorder, returned);
}

void SetBackScene(const std::string& sceneName) { Data().BackScene = sceneName; }

void NavigateBack() {
  if (!Data().BackScene.empty()) Navigate(std::string(Data().BackScene));
}

void NavigateBackWithTransition() {
  if (!Data().BackScene.empty()) NavigateWithTransition(Data().BackScene);
}

void LoadUI(const std::string& sceneName) {
  Data().UIScene = sceneName;
  // The screen's first drawing comes after the frame that builds it, once what it brings is ready, as for a scene
  // behind a transition: without one, what it opens over is drawn meanwhile.
  Stage::Load(sceneName, {.mode = LoadMode::Additive, .drawnNextFrame = true});
}

void UnloadSceneAndClear(const std::string& sceneName, Action onComplete) {
  if (unloading) return;
  unloading = true;
  if (transition) std::exchange(transition->unloadAction, {})();
  const auto finish = [onComplete] {
    Clear();
    unloading = false;
    onComplete();
  };
  if (!Stage::Unload(Stage::Find(sceneName), {Owner::Forever(), finish})) finish();
}

void UnloadCallerScene(Action onComplete) {
  const auto unloadCaller = [onComplete] {
    Data().UIScene.clear();
    UnloadSceneAndClear(Data().CallerScene, onComplete);
  };
  if (Data().UIScene.empty()) return unloadCaller();
  UnloadSceneAndClear(Data().UIScene, {Owner::Forever(), unloadCaller});
}

void LoadTargetScene(Action onComplete) {
  // The transition hears of it once the scene is drawn: what the scene brings may keep it undrawn for some frames.
  const auto finish = [onComplete](Scene target) {
    loading = false;
    if (transition) transition->targetLoaded = true;
    WhenDrawn(target, onComplete);
  };
  const SceneReference& reference = Data().TargetAssetReferenceScene;
  const bool downloadable = reference || !IsSceneInBuildSettings(Data().TargetScene);
  loading = true;
  LoadBesideTransition(reference ? reference.SceneName() : Data().TargetScene, [=](Scene target) {
    if (!target) {
      GiveUpTarget();
      Data().TargetScene = Data().CallerScene;
      return LoadBesideTransition(Data().CallerScene, finish);
    }
    finish(target);
    if (downloadable) {
      Data().TargetScene.clear();
      Data().TargetAssetReferenceScene = {};
    }
  });
}

void UnloadTransitionScene(Action onComplete) {
  if (unloading) return;
  // Taken from the transition itself, since a direct request during its exit overwrites the name in the data.
  const bool isShown = IsTransitionOn() && transition->shown;
  const std::string sceneName = isShown ? std::exchange(transition->shown, {})->Name() : Data().TransitionScene;
  const auto finish = [onComplete] {
    onComplete();
    transition.reset();
  };
  UnloadSceneAndClear(sceneName, {Owner::Forever(), finish});
}

bool IsBusy() { return IsNavigating() || IsTransitionOn(); }

bool IsSceneLoaded(const std::string& sceneName) { return static_cast<bool>(Stage::Find(sceneName)); }
bool CallerSceneEquals(const std::string& sceneName) { return Data().CallerScene == sceneName; }

bool IsSceneInBuildSettings(const std::string& sceneName) {
  return Stage::IsRegistered(sceneName) && Stage::PackageOf(sceneName).empty();
}

void Clear() { Runtime::ReleaseUnused(); }
void QuitApp() { Runtime::Quit(); }

}  // namespace Vantor::Marrek::Navigation::Navigator
