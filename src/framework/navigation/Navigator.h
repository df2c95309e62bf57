// Every change of screen goes through here, either directly or behind a transition scene:
//
//   Navigator::NavigateWithTransition("HomeScene");
//
// A transition scene is loaded on top of the caller, and its controller takes the steps: when it covers the screen,
// `UnloadCallerScene`, then `LoadTargetScene`, then, after its exit animation, `UnloadTransitionScene`.
//
// A request that comes while another is under way is dropped, and its callbacks never run. A scene is downloadable if
// it was registered with a package.
#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "framework/navigation/NavigatorData.h"

namespace Vantor::Marrek::Navigation::Navigator {

inline constexpr char LOADING_SCENE[] = "LoadingScene";
inline constexpr char METAVERSE_LOAD_SCREEN[] = "Metaverse_Load_Screen";

/// Fires when the app enters or leaves the shared world.
inline Signal<> OnMetaverseSceneChange;
/// Each runs once, at the start of the next `Navigate` by name or `NavigateWithTransition`.
inline std::vector<Action> OnSceneChangeActions;
/// Whether the game at hand was opened from the world, and so leads back to it.
inline bool ShouldReturnToMetaverse = false;

/// Replaces everything that is loaded. For a built-in scene `onComplete` runs at once, while the caller still lives;
/// for a downloadable one, when the load has ended, well or not.
void Navigate(const std::string& sceneName, Action onComplete = {});
/// Runs no scene-change actions and leaves `NavigatorData` alone.
void Navigate(const SceneReference& scene);
void ReloadScene();

/// `unloadAction` runs just before the first of the caller's scenes is unloaded.
void NavigateWithTransition(const std::string& sceneName, const std::string& transitionScene = LOADING_SCENE,
                            Action unloadAction = {});
void NavigateWithTransition(const SceneReference& scene, Action unloadAction = {},
                            const std::string& transitionScene = LOADING_SCENE);

/// Enters a scene of the world, silencing every sound. A locked load screen stays up until that scene releases it.
void NavigateThroughMetaverse(const std::string& sceneName, bool lockLoadScreen = true, bool showOfferDialog = false);
void NavigateThroughMetaverse(const SceneReference& scene, bool lockLoadScreen = true);
/// Leaves the world for a game.
void NavigateOutsideMetaverse(const SceneReference& scene);

void SetBackScene(const std::string& sceneName);
/// These two do nothing while there is no back scene.
void NavigateBack();
void NavigateBackWithTransition();

/// Loads an interface scene on top. The next transition unloads it ahead of the caller.
void LoadUI(const std::string& sceneName);
/// Unloads one scene. Dropped while another unload runs; completes at once if the scene is not loaded.
void UnloadSceneAndClear(const std::string& sceneName, Action onComplete = {});

// The steps of a transition scene's controller.

void UnloadCallerScene(Action onComplete = {});
/// The target becomes the active scene. If it cannot be loaded, the caller comes back in its place. `onComplete` runs
/// in the first frame that draws it: the scene waits undrawn, for a frame or a few, while what it brings is made ready.
void LoadTargetScene(Action onComplete = {});
void UnloadTransitionScene(Action onComplete = {});

/// Whether a request for a transition would be dropped now.
bool IsBusy();
bool IsSceneLoaded(const std::string& sceneName);
bool CallerSceneEquals(const std::string& sceneName);
/// Whether the scene comes with the app, and so needs no download.
bool IsSceneInBuildSettings(const std::string& sceneName);

/// Frees the assets that nothing uses, once no scene is being loaded.
void Clear();
void QuitApp();

}  // namespace Vantor::Marrek::Navigation::Navigator
