/*
 * Picks a panel's sprite: a coloured type by its corners, then tinted, and the others by colour,
 * untinted.
 */
#include "framework/ui/kit/VNPanel.h"

#include "engine/assets/Assets.h"

namespace Vantor::Kelvaro::Application::SlimeUI {

void VNPanel::OnChangedType() {
  // Generic, so it takes any record with a BaseFrame; a null one leaves the image unchanged.
  const auto show = [this](const auto* record, Color tint) {
    if (!record) return;
    refImage->sprite = Assets::LoadSprite(record->BaseFrame);
    refImage->color = tint;
  };
  if (type == VNPanelType::COLORED) {
    show(sheets->coloredPanels.GetPanel(corners, cornerSize), ColorOf(color));
  } else {
    show((IsRegular() ? sheets->regularPanels : sheets->smallPanels).GetPanel(color), WHITE);
  }
}

}  // namespace Vantor::Kelvaro::Application::SlimeUI
