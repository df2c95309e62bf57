#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "home/hub/SnapController.h"

namespace Vantor::Kelvaro::HubWorld {

/// The ways out of a hub: into a game, or out of the app by the back key.
class HubWorldNavigation : public Component {
 public:
  static constexpr char backKey[] = "gamesHubBack";

  /// `backAction` runs just before the hub's scenes are unloaded.
  void GoToScene(const std::string& sceneName, Action backAction, const std::string& loadingScene);

  AudioClip itemClickAudio;

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

/// The games section of the home screen. It joins the pan to the snapping, and decides what a tap on an island does.
/// Its object also carries the `SnapController` and the `HubWorldNavigation`.
class HubWorldController : public Component {
 public:
  /// Glides to an island at the side. The one in front is downloaded if need be, and otherwise opened.
  void OnIslandClick(Ref<IslandController> island);

  Ref<Camera> cam;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  Ref<SnapController> snapController_;
  Ref<HubWorldNavigation> navigation_;
};

}  // namespace Vantor::Kelvaro::HubWorld
