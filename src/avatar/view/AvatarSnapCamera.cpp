/*
 * Renders the camera once into its target texture and saves that as a PNG, with the object
 * switched on only meanwhile. A delayed picture passes through TakeSnap twice, first to start the
 * wait and then with a delay of 0 to render.
 */
#include "avatar/view/AvatarSnapCamera.h"

#include "engine/core/Log.h"
#include "framework/storage/FileHelper.h"

namespace Vantor::Kelvaro::Avatar {

void AvatarSnapCamera::OnStart() {
  if (!snapCamera) snapCamera = Object().Get<Camera>();
  Object().SetActive(false);
}

void AvatarSnapCamera::TakeSnap(const std::string& fileName, Action onFinish, float delay) {
  Object().SetActive(true);
  if (delay > 0) {
    // On this object, so that switching it off ends the wait.
    StartRoutine(TakeSnapAfterDelay(fileName, std::move(onFinish), delay));
    return;
  }
  // OnStart may not have run yet.
  if (!snapCamera) snapCamera = Object().Get<Camera>();
  if (snapCamera && snapCamera->target) {
    snapCamera->Render();
    Marrek::Files::FileHelper::SaveTextureAsPNG(snapCamera->target, fileName);
    if (onFinish) onFinish();
  }
  Object().SetActive(false);
}

Routine AvatarSnapCamera::TakeSnapAfterDelay(std::string fileName, Action onFinish, float delay) {
  co_await Seconds(delay);
  TakeSnap(fileName, std::move(onFinish), 0);
}

}  // namespace Vantor::Kelvaro::Avatar
