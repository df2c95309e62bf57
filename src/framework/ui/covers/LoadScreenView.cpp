/*
 * Leads from the calling scene to the target scene in a fixed order: unload the caller, load the
 * target, make it active. After that, each frame checks `IsLocked`, and the transition scene is
 * unloaded once it is false. The bar only follows the random aim and measures no real progress.
 */
#include "framework/ui/covers/LoadScreenView.h"

#include "engine/core/Random.h"
#include "engine/core/Stage.h"

namespace Vantor::Marrek {
namespace {

namespace Navigator = Navigation::Navigator;

constexpr float LOWEST_AIM = 0.85f, HIGHEST_AIM = 0.95f;
constexpr float SHARE_PER_FRAME = 0.15f;

}  // namespace

void LoadScreenView::HandleTransitionSceneAsActive() {
  const std::vector<Scene> scenes = Stage::Loaded();
  if (scenes.size() > 1 && scenes[0].Name() == TransitionSceneName) Stage::SetActive(scenes[1]);
}

void LoadScreenView::OnStart() {
  randomLoadingValue = Random::Range(LOWEST_AIM, HIGHEST_AIM);
  // Stops `OnUpdate` until the target has loaded. Otherwise an unlocked screen could unload the
  // transition scene while the chain below is still running.
  SetEnabled(false);
  Navigator::UnloadCallerScene({this, [this] { Navigator::LoadTargetScene({this, &LoadScreenView::OnTargetLoaded}); }});
}

void LoadScreenView::OnTargetLoaded() {
  HandleTransitionSceneAsActive();
  SetEnabled(true);
}

void LoadScreenView::OnUpdate() {
  if (!IsLocked) Navigator::UnloadTransitionScene();
}

void LoadingSceneBar::OnStart() {
  loadingBar = Object().Get<Slider>();
  loadingBar->SetValue(MinBarValue);
}

void LoadingSceneBar::OnUpdate() {
  // Closes 15 percent of the gap in each frame: from 0.15 with an aim of 0.9, the first step adds
  // 0.1125 and gives 0.2625.
  loadingBar->SetValue(Lerp(loadingBar->Value(), LoadScreenView::GetPercent(), SHARE_PER_FRAME));
}

}  // namespace Vantor::Marrek
