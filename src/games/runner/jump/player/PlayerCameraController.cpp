/*
 * Switches between two virtual cameras by swapping their priorities, and zooms the close one
 * through the z of its tracked offset. The presentation calls PlayerController rather than the
 * capture methods here, because the focus flag lives there and has to match the priorities.
 */
#include "games/runner/jump/player/PlayerCameraController.h"

#include "games/runner/jump/player/PlayerController.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Player {
namespace {

constexpr float STOP_FOLLOW_DELAY = 0.6f;
constexpr float PRESENTATION_DELAY = 0.5f, PRESENTATION_TIME = 1.5f;

}  // namespace

// With the values 0 and 4.5, a percent of 0 gives z 0 and a percent of 1 gives -4.5.
void PlayerCameraController::SetCameraZPosition(float percent, float time) {
  // The camera looks along +z, so it backs away by the span between the two values.
  const float target = minCameraZPosition + (minCameraZPosition - maxCameraZPosition) * percent;
  const auto write = [this](float z) { playerVirtualCamera->trackedObjectOffset.z = z; };
  if (time <= 0) return write(target);
  // Two tweens writing the same z would fight, so the old one ends and the new one starts from
  // wherever z is now.
  zoom_.Cancel();
  zoom_ = Tween::Value(this, playerVirtualCamera->trackedObjectOffset.z, target, time, write);
}

Routine PlayerCameraController::CloseCameraAndStopFollow() {
  CloseCamera();
  // Longer than ZOOM_TIME, so the zoom is over before the camera lets go.
  co_await Seconds(STOP_FOLLOW_DELAY);
  StopFollowingPlayer();
}

void PlayerCameraController::CapturePlayer() {
  mapVirtualCamera->priority = INACTIVE;
  playerVirtualCamera->priority = ACTIVE;
}

void PlayerCameraController::CaptureMap() {
  playerVirtualCamera->priority = INACTIVE;
  mapVirtualCamera->priority = ACTIVE;
}

Routine PlayerCameraController::PresentLevelAsync(Action onFinish) {
  co_await Seconds(PRESENTATION_DELAY);
  PlayerController::Instance->SetFocusOnPlayer(false);
  co_await Seconds(PRESENTATION_TIME);
  PlayerController::Instance->SetFocusOnPlayer(true);
  PlayerController::Instance->EnableCameraControl();
  onFinish();
}

}  // namespace Player
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
