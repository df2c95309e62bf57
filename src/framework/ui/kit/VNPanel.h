#pragma once

#include "framework/ui/kit/StyledControl.h"

namespace Vantor::Kelvaro::Application::SlimeUI {

/// A panel. Regular and small ones have a sprite for each of their colours; a coloured one is a tinted shape.
class VNPanel : public StyledControl {
 public:
  bool IsRegular() const { return type == VNPanelType::REGULAR; }

  void OnChangedType();
  void OnChangedstretchType() { SetStretch(*refImage, stretchType); }
  void OnChangedAlpha() { refImage->color.a = AlphaOf(alpha); }

  VNPanelType type = VNPanelType::REGULAR;
  ColorEnum color = ColorEnum::cold_3;
  Corners corners = Corners::regular;
  CornerSize cornerSize = CornerSize::card;
  VNStretchType stretchType = VNStretchType::PRESERVE_ASPECT;
  float alpha = 0;
  Ref<Image> refImage;
};

}  // namespace Vantor::Kelvaro::Application::SlimeUI
