#include "games/runner/slime/menu/TurboModalController.h"

#include "engine/tween/Tween.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

constexpr float DIMMING = 0.6f;
/// The background darkens this much faster than the panel comes, and clears this much slower than it goes.
constexpr float BACKGROUND_LEAD = 0.1f;

void TurboModalController::Show() {
  Tween::Cancel(backgroundImage);
  Tween::Alpha(backgroundImage, DIMMING, time - BACKGROUND_LEAD).From(0);
  Tween::Alpha(closeImage, 1, time).From(0);
  Tween::Scale(wrapper, 1, time).From(0);
}

void TurboModalController::Hide(Action finishCallback) {
  Tween::Alpha(backgroundImage, 0, time + BACKGROUND_LEAD).From(DIMMING);
  Tween::Alpha(closeImage, 0, time).From(1);
  Tween::Scale(wrapper, 0, time).From(1).OnComplete(std::move(finishCallback));
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
