#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "framework/ui/kit/StyleSheets.h"

namespace Vantor::Kelvaro::Application::SlimeUI {

/// The base of the controls that keep a few style values and look the rest up. Each value has an `OnChanged...` step
/// that applies it: change the field, then call its step. Alphas are percentages. Styled.h builds them.
class StyledControl : public Component {
 public:
  static constexpr float DEFAULT_FONT_SIZE = 121.5f;

  const StyleSheets* sheets = &StyleSheets::House();

 protected:
  Color ColorOf(ColorEnum color) const { return sheets->colors.GetColorByName(color); }
  static float AlphaOf(float percentage) { return percentage / 100; }

  static void SetStretch(Image& image, VNStretchType type) {
    image.fit = type == VNStretchType::NINE_SLICE ? ImageFit::Stretch : ImageFit::Contain;
  }
};

}  // namespace Vantor::Kelvaro::Application::SlimeUI
