#pragma once

#include "app/bridges/NativePlugin.h"
#include "engine/core/Component.h"

namespace Vantor::Kelvaro {

/// Lives for the whole run, and takes the child back to the shared world when a film that was started there ends.
class BackgroundWatcher : public Component, public INativeMessageReceiver {
 public:
  static constexpr char OBJECT_NAME[] = "BackgroundWatcher";
  static constexpr char FILM_ENDED_MESSAGE[] = "ReturnToMetaverseCinema";

  static BackgroundWatcher& Instance();
  /// Runs when the app loads, so that the object is there before any message for it.
  static void Init() { Instance(); }

  void ReturnToMetaverseCinema();
  void OnNativeMessage(const std::string& method, const std::string& text) override;

  /// The world sets these before it hands a film to the player.
  bool ShouldReturnToMetaverse = false;
  bool ShouldReturnToMetaversePlaza = false;

 private:
  void OnAppPause(bool paused) override;
};

}  // namespace Vantor::Kelvaro
