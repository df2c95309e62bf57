#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/Vantor.h"

namespace Vantor::Plugin {

/// What all of the device's screens share. The back key closes them, and since the app's sounds stand still behind an
/// overlay, they voice their buttons themselves.
class DeviceScreen : public Component {
 public:
  /// Gives the front back to the app. Harmless when repeated.
  void Close();
  void Play(const std::string& clipKey);

  Ref<AudioSource> speaker;
  /// Played as the screen appears, unless it is empty.
  std::string openingSound;

 protected:
  void OnWake() override;
  void OnLateUpdate() override;
  /// Once, before the app resumes.
  virtual void OnClosing() {}

 private:
  bool closing_ = false;
};

}  // namespace Vantor::Plugin
