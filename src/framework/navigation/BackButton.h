#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::Navigation {

/// Leads to the back scene, with a sound. The builder connects a button to one of its two operations.
class BackButton : public Component {
 public:
  void OnBackButtonPressed();
  void BackWithTransition();

  /// Unless empty, it becomes the navigator's back scene at the start.
  std::string backScene;
  AudioClip backAudio;

 protected:
  void OnStart() override;
};

}  // namespace Vantor::Marrek::Navigation
