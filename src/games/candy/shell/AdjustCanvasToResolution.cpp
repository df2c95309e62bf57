/*
 * Picks the scaling balance for the current screen size from the tuning and refits the node's
 * canvas with it; with no canvas or no tuning it leaves everything as it was.
 */
#include "games/candy/shell/AdjustCanvasToResolution.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Tessaro::Game::UI {

void AdjustCanvasToResolution::Apply() {
  const Engine::Ref<Engine::Canvas> canvas = Object().Get<Engine::Canvas>();
  if (!canvas || !config) return;
  float balance = config->defaultCanvasScalingMatch;
  const Engine::Vec2 screen = Engine::Screen::Size();
  for (const Common::ResolutionOverride& entry : config->resolutionOverrides) {
    if (entry.width == static_cast<int>(screen.x) && entry.height == static_cast<int>(screen.y)) {
      balance = entry.canvasScalingMatch;
    }
  }
  canvas->widthOrHeight = balance;
  canvas->Fit();
}

}  // namespace Tessaro::Game::UI
