#pragma once

#include <array>

#include "engine/text/Label.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// Shows four texts in turn, each fading out within its second, and then calls back.
class CountdownCanvas : public Component {
 public:
  void Config(Action onEnd) { callback = std::move(onEnd); }
  void StartCountDown();

  std::array<Ref<Label>, 4> elements;
  Color shownColor;
  /// With the number of the text that has just appeared.
  Signal<size_t> onShown;

 private:
  Action callback;
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
