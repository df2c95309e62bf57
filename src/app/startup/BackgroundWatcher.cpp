/*
 * Turns the native message that a film has ended into a trip back to the shared world, and on iOS
 * pauses and resumes the background music along with the app.
 */
#include "app/startup/BackgroundWatcher.h"

#include "app/tables/Scenes.h"
#include "engine/core/Stage.h"
#include "engine/runtime/Device.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Kelvaro {

BackgroundWatcher& BackgroundWatcher::Instance() { return Service<BackgroundWatcher>(OBJECT_NAME); }

void BackgroundWatcher::ReturnToMetaverseCinema() {
  // Clearing the flag while reading it makes one film lead to one return; a repeated message stops
  // here, before the plaza flag is touched.
  if (!std::exchange(ShouldReturnToMetaverse, false)) return;
  const bool toPlaza = std::exchange(ShouldReturnToMetaversePlaza, false);
  Marrek::Navigation::Navigator::NavigateThroughMetaverse(
      std::string(toPlaza ? Scenes::METAVERSE_PLAZA : Scenes::METAVERSE_CINEMA), true, false);
}

void BackgroundWatcher::OnNativeMessage(const std::string& method, const std::string& /*text*/) {
  if (method == FILM_ENDED_MESSAGE) ReturnToMetaverseCinema();
}

void BackgroundWatcher::OnAppPause(bool paused) {
  if (Device::PLATFORM != Device::Platform::IOS) return;
  auto& sound = Marrek::Sound::SoundManager::Instance();
  paused ? sound.PauseAllBackgroundMusic() : sound.ResumeAllBackgroundMusic();
}

}  // namespace Vantor::Kelvaro
