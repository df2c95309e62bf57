/*
 * Runs the transition as a chain: covered screen, old scene unloaded, target loaded, decoration
 * sent away, transition scene unloaded. Tiles report through the Notify methods, whose flags
 * OnUpdate turns into one call each, while a TransitionAnimation can call the completion methods
 * directly.
 */
#include "app/loading/LoadingSceneController.h"

#include "app/catalogue/Gems.h"
#include "app/loading/HexagonAnimation.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "framework/navigation/Navigator.h"

namespace Vantor::Kelvaro::Loadings {

namespace Navigator = Marrek::Navigation::Navigator;

void LoadingSceneController::OnStart() {
  Instance = this;
  // The flag drops only when the gem is really shown, so transitions from other scenes do not use
  // it up.
  if (!shouldDisplayWheel || !Navigator::CallerSceneEquals(Scenes::ONBOARDING_GEM_SELECTION)) return;
  ShowGem();
  shouldDisplayWheel = false;
}

void LoadingSceneController::ShowGem() const {
  if (loadingTextObject && quenloObject && switchesContainer) {
    switchesContainer.SetActive(true);
    quenloObject.SetPosition(quenloReference.Position());
    loadingTextObject.SetPosition(textReference.Position());
  }
  if (gemImage) gemImage->sprite = GemInstatiator::Instance().GetOrDefault(CurrentProfile().currentGem).spriteTop();
}

void LoadingSceneController::OnUpdate() {
  // Many tiles report, but the exchange lets only the first through; a second pass would unload
  // and load the scenes again.
  if (hasEntered_ && !std::exchange(entryHandled_, true)) OnEnterAnimationCompleted();
  if (hasExited_ && !std::exchange(exitHandled_, true)) OnExitAnimationCompleted();
}

void LoadingSceneController::OnEnterAnimationCompleted() {
  // Opened by itself, the screen has nowhere to lead, and stays.
  if (Marrek::Navigation::NavigatorData::Instance().TransitionScene.empty()) return;
  // The target is requested from the unload's callback, so the load starts only after the old
  // scene has been dealt with.
  Navigator::UnloadCallerScene({this, [this] {
                                  Navigator::LoadTargetScene({this, &LoadingSceneController::OnSceneLoadCompleted});
                                }});
}

void LoadingSceneController::OnSceneLoadCompleted() {
  HexagonAnimation::AnimateOut();
  if (transitionAnimation) transitionAnimation->Hide();
  onLeaving.Emit();
}

void LoadingSceneController::OnExitAnimationCompleted() { Navigator::UnloadTransitionScene(); }

// Without tiles, nobody else would lower their flags.
void LoadingSceneController::OnDestroy() { HexagonAnimation::LowerFlags(); }

}  // namespace Vantor::Kelvaro::Loadings
