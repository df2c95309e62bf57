/*
 * Turns the screen's safe area into anchors, and does so again only when that area changes.
 */
#include "framework/ui/layout/SafeArea.h"

#include "engine/render/Screen.h"

namespace Vantor::Marrek::BaseUI {

Rect SafeArea::GetSafeArea() { return Screen::SafeArea(); }

void SafeArea::Refresh() {
  if (GetSafeArea() != lastSafeArea_) ApplySafeArea(GetSafeArea());
}

void SafeArea::ApplySafeArea(const Rect& safeArea) {
  safeMargins = CalculateSafeMargins(safeArea);
  Object().SetAnchors(safeMargins->leftPoint, safeMargins->rightPoint);
}

SafeArea::SafeMargins SafeArea::CalculateSafeMargins(const Rect& safeArea) {
  // Remembered so that Refresh can tell whether the area has changed.
  lastSafeArea_ = safeArea;
  const Vec2 screen = Screen::Size();
  SafeMargins margins;
  if (Type != SafeAreaType::HEIGHT) {
    // The larger inset counts for both sides: on a screen 2000 wide, safe from 100 to 1960, it is
    // 100, giving anchors 0.05 and 0.95.
    const float inset = std::max(safeArea.min.x, screen.x - safeArea.max.x);
    margins.leftPoint.x = inset / screen.x;
    margins.rightPoint.x = 1 - margins.leftPoint.x;
    margins.leftMargin = margins.rightMargin = static_cast<int>(inset);
  }
  if (Type != SafeAreaType::WIDTH) {
    margins.leftPoint.y = safeArea.min.y / screen.y;
    margins.rightPoint.y = safeArea.max.y / screen.y;
  }
  return margins;
}

}  // namespace Vantor::Marrek::BaseUI
