/*
 * Each late update fits a panel to the current aspect ratio, taking the scale first because the
 * position depends on it.
 */
#include "world/hud/SidePanel.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

float SidePanelScale(float aspect, float width, float room) {
  return std::clamp((Canvas::REFERENCE_HEIGHT * aspect - room - 60) / width, 0.75f, 1.0f);
}

void SidePanelFit::OnLateUpdate() {
  const Vec2 screen = Screen::Size();
  if (screen.y <= 0) return;
  const float scale = SidePanelScale(screen.x / screen.y, width, room);
  Object().SetScale(scale);
  // Width 800 at scale 0.75 gives x = -300 - 60 = -360; y stays as it was.
  Object().SetAnchoredPosition({-width * scale / 2 - 60, Object().AnchoredPosition().y});
}

}  // namespace Vantor::Kelvaro::Metaverse
