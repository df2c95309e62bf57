// The game's own transition scene: a wall of rock that slides over the screen and away again.
#pragma once

#include "app/loading/LoadingSceneController.h"
#include "engine/tween/Tween.h"
#include "games/runner/jump/Jump.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {

/// Takes the same steps as the general transition's controller, and has no gem to show.
class LoadingSceneController : public Loadings::LoadingSceneController {
 public:
  static inline Ref<LoadingSceneController> Instance;

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override {}
};

class JATransitionAnimation : public TransitionAnimation {
 public:
  void Show() override { Slide(showPositionTransform, &LoadingSceneController::OnEnterAnimationCompleted); }
  void Hide() override { Slide(hidePositionTransform, &LoadingSceneController::OnExitAnimationCompleted); }

  /// Siblings of the cover.
  Node showPositionTransform, hidePositionTransform;
  float animTime = 0.5f;
  Ref<LoadingSceneController> loadingSceneController;

 private:
  void OnStart() override { Show(); }

  void Slide(Node to, void (LoadingSceneController::*then)()) {
    Tween::Move(Object(), to.Position(), animTime).Ease(Ease::InOutCubic).OnComplete({loadingSceneController, then});
  }
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
