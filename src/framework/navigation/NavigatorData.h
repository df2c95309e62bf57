#pragma once

#include <string>

#include "framework/Vantor.h"

namespace Vantor::Marrek::Navigation {

/// Names a downloadable scene, as a door or a hub entry holds it: `SceneReference("RunnerScene")`.
class SceneReference {
 public:
  SceneReference() = default;
  explicit SceneReference(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  explicit operator bool() const { return !sceneName_.empty(); }
  const std::string& SceneName() const { return sceneName_; }

 private:
  std::string sceneName_;
};

/// The names that one navigation needs across its steps. Each stays until the next request replaces it.
struct NavigatorData {
  static NavigatorData& Instance();
  /// The name of the active scene.
  static std::string CurrentScene();

  /// Notes a new request, made from the current scene.
  void UpdateNavigatorData(const std::string& targetScene, const std::string& transitionScene);

  /// The target of a transition that was requested by reference.
  SceneReference TargetAssetReferenceScene;
  /// Where going back leads.
  std::string BackScene;
  std::string CallerScene;
  /// Empty when the target is a reference, and once a downloadable target has loaded.
  std::string TargetScene;
  /// The interface scene on top of the current one, if any.
  std::string UIScene;
  std::string TransitionScene;
};

}  // namespace Vantor::Marrek::Navigation
