/*
 * Queues a fade for each text, delayed by its index in seconds, and calls back after the last.
 */
#include "games/runner/slime/screen/CountdownCanvas.h"

#include "engine/tween/Tween.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

void CountdownCanvas::StartCountDown() {
  TweenHandle last;
  for (size_t step = 0; step < elements.size(); ++step) {
    const auto show = [this, step] {
      elements[step]->color = shownColor;
      onShown.Emit(step);
    };
    const auto fade = [this, step](float alpha) { elements[step]->color = WHITE.WithAlpha(alpha); };
    last = Tween::Value(this, 1.0f, 0.0f, 1, fade).Delay(step).OnStart({this, show});
  }
  // Step 3 starts at 3 seconds and ends at 4, after the others, so its end is the countdown's.
  last.OnComplete({this, [this] { callback(); }});
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
