#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro {

/// The splash's little show: the letters of the logo drop in to a fanfare, the friends jump up from behind the clouds,
/// and the motto appears.
class SplashIntro : public Component {
 public:
  /// Music for as long as the scene stays after the show.
  void PlayWaitingMusic() const;

  std::vector<Node> letters;
  std::vector<Node> friends;
  Node motto;
  /// Inactive until the last letter has landed.
  Node confetti;
  AudioClip fanfare, waitingMusic;
  Signal<> onEnd;

 private:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace Vantor::Kelvaro
