#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Application::UI {

/// Reads something aloud for a child who cannot read yet. All these buttons share one sound key, so a new narration
/// cuts the last one. With sound effects off it runs silently.
class AudioNarrationButton : public Component {
 public:
  static constexpr char AudioDescriptionKey[] = "audioDescription";

  void Narrate() { Narrate(narrationClip); }
  void Narrate(const AudioClip& clip);
  static void StopNarration();
  void OnNarrationEnd() { onNarrationEnd.Emit(); }

  AudioClip narrationClip;
  Signal<> onNarrationEnd;
};

}  // namespace Vantor::Kelvaro::Application::UI
