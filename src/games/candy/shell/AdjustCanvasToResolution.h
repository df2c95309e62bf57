// Balances a candy screen's scaling between the width and the height of the screen, as the tuning says, with a
// balance of its own for some exact screen sizes.
#pragma once

#include "engine/core/Component.h"
#include "games/candy/shell/Documents.h"

namespace Tessaro::Game::UI {

class AdjustCanvasToResolution : public Engine::Component {
 public:
  /// The tuning; it must outlive the wake.
  const Common::GameConfiguration* config = nullptr;

  void OnWake() override { Apply(); }
  /// The default balance, then that of the last override of the screen's exact size.
  void Apply();
};

}  // namespace Tessaro::Game::UI
