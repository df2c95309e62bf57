/*
 * Joins the hub's parts: dragging hides the front island's label, letting go snaps to the closest
 * island, and a tap is judged by the island's place and state. The controller finds its two
 * sibling components on waking, because OnStart and the taps use them.
 */
#include "home/hub/HubWorldController.h"

#include "app/tables/Scenes.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "home/hub/IslandController.h"
#include "home/hub/PanController.h"
#include "home/screen/QuickMenuController.h"

namespace Vantor::Kelvaro::HubWorld {

using namespace Marrek::Navigation;
using Home::QuickMenuController;
using Home::Section;

void HubWorldNavigation::OnStart() {
  BackController::Instance().RegisterBackListener(backKey, {this, Navigator::QuitApp});
}

// The listener is bound to this component, so it must go with it, under the same key.
void HubWorldNavigation::OnDestroy() { BackController::Instance().UnregisterBackListener(backKey); }

void HubWorldNavigation::GoToScene(const std::string& sceneName, Action backAction, const std::string& loadingScene) {
  Marrek::Sound::SoundManager::Instance().PlaySound("videoClickAudio", itemClickAudio);
  Navigator::NavigateWithTransition(sceneName, loadingScene, std::move(backAction));
}

void HubWorldController::OnWake() {
  snapController_ = Object().Get<SnapController>();
  navigation_ = Object().Get<HubWorldNavigation>();
}

void HubWorldController::OnStart() {
  snapController_->SnapToCurrentIsland();
  PanController& pan = *PanController::Instance;
  pan.Camera = cam;
  pan.onDragBegin.Connect(this, [this] { snapController_->HideCurrentIslandLabel(false); });
  pan.onDragEnd.Connect(snapController_, &SnapController::SnapToClosestIsland);
}

void HubWorldController::OnLateUpdate() {
  // Behind the videos the hub is neither drawn nor dragged.
  const bool inSight = !QuickMenuController::Instance || !QuickMenuController::Instance->CoversIslands();
  // This is set again on every late update, so a change made to the camera or the pan elsewhere
  // does not last.
  cam->SetEnabled(inSight);
  PanController::Instance->Object().SetActive(inSight);
}

void HubWorldController::OnIslandClick(Ref<IslandController> island) {
  const bool behindVideos = QuickMenuController::Instance && QuickMenuController::selectedButton == Section::VIDEOS;
  // While the islands still glide, the one in front is not settled, so taps are dropped.
  if (snapController_->snapping() || behindVideos) return;
  // For an island at the side that needs a download, the first tap glides, the next starts the
  // download, and one after it has finished opens the game.
  if (island != snapController_->currentIsland()) return snapController_->SnapToIsland(island, false);
  // Until the check has answered, it is not known whether to download or to open, so the tap does
  // nothing.
  if (island->GetSceneName().empty() || !island->IsChecked()) return;
  if (island->NeedsDownload()) return island->DownloadAssets();
  navigation_->GoToScene(
      island->GetSceneName(), [] { QuickMenuController::selectedButton = Section::GAMES; },
      Scenes::DEFAULT_LOADING_SCENE);
}

}  // namespace Vantor::Kelvaro::HubWorld
