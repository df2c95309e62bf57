#pragma once

#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "games/runner/jump/Jump.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Player {

/// Chooses between the view that follows the character and the view of the whole level, and zooms the first.
class PlayerCameraController : public Component {
 public:
  static constexpr int ACTIVE = 100, INACTIVE = 10;
  static constexpr float ZOOM_TIME = 0.5f;

  /// 0 is close and 1 far. With no time it is set at once, and a zoom that is under way goes on.
  void SetCameraZPosition(float percent, float time);
  void OpenCamera() { SetCameraZPosition(1, ZOOM_TIME); }
  void CloseCamera() { SetCameraZPosition(0, ZOOM_TIME); }
  Routine CloseCameraAndStopFollow();
  void StopFollowingPlayer() { playerVirtualCamera->follow = {}; }

  void CapturePlayer();
  void CaptureMap();

  /// Shows the whole level for a moment, and from then on lets the child switch views.
  void PresentLevel(Action onFinish = {}) { StartRoutine(PresentLevelAsync(std::move(onFinish))); }
  static Routine PresentLevelAsync(Action onFinish);

  Ref<VirtualCamera> playerVirtualCamera, mapVirtualCamera;
  float minCameraZPosition = 0, maxCameraZPosition = 0;

 private:
  TweenHandle zoom_;
};

}  // namespace Player
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
