#pragma once

#include "engine/ui/Slider.h"
#include "framework/navigation/Navigator.h"
#include "framework/navigation/WorldFlags.h"

namespace Vantor::Marrek {

/// Runs the transition into the shared world, and stays in front until the world says that it is ready.
class LoadScreenView : public Component {
 public:
  static constexpr const char* TransitionSceneName = Navigation::Navigator::METAVERSE_LOAD_SCREEN;
  static inline bool& IsLocked = Navigation::WorldFlags::isLoadScreenLocked;

  /// What the bar aims at.
  static float GetPercent() { return randomLoadingValue; }
  /// When this screen is the first loaded scene, makes the second one active.
  static void HandleTransitionSceneAsActive();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  static inline float randomLoadingValue = 0;

  void OnTargetLoaded();
};

/// Moves the slider of its object ever closer to the load screen's aim. It never fills up: nobody knows how long is
/// left.
class LoadingSceneBar : public Component {
 public:
  static constexpr float MinBarValue = 0.15f;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<Slider> loadingBar;
};

}  // namespace Vantor::Marrek
