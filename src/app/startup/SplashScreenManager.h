#pragma once

#include "engine/core/Stage.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro {

/// Starts the app's services and loads the next scene behind the splash. That scene appears when the intro has ended
/// and, on the first run, an adult has accepted the terms and passed the gate.
class SplashScreenManager : public Component {
 public:
  /// Only the first call acts. It also comes by itself after a while, should the intro never make it.
  void OnIntroAnimationEnd() { ShowTermsOfUse(); }

  /// Decorations that stay hidden until the scene starts.
  std::vector<Node> Particles;
  /// When the terms are put before the adult.
  Signal<> onTermsShown;

 private:
  void OnWake() override;
  void OnStart() override;

  void LoadNextScene();
  void ShowTermsOfUse();
  void ShowAgePermission();
  void AllowNextScene() const;

  Ref<SceneLoad> asyncLoad_;
  bool hasIntro_ = false;
};

}  // namespace Vantor::Kelvaro
