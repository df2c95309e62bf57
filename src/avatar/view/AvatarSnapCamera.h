#pragma once

#include "engine/render/Camera.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Avatar {

/// Takes the pictures of the avatar that the carousel and the home screen show. It rides on the avatar view and sees
/// nothing but the view's own render layer, so a picture shows the avatar wherever the view has been moved. It is
/// switched on only while a picture is on its way, and a picture that still waits when it is switched off is dropped.
class AvatarSnapCamera : public Component {
 public:
  /// Writes the picture as `fileName` plus ".png" in the storage folder, after `delay` seconds, and then runs
  /// `onFinish`.
  void TakeSnap(const std::string& fileName, Action onFinish = {}, float delay = 0);

  Ref<Camera> snapCamera;

 private:
  void OnStart() override;
  Routine TakeSnapAfterDelay(std::string fileName, Action onFinish, float delay);
};

}  // namespace Vantor::Kelvaro::Avatar
