// Components that tint one graphic from the theme. Without a theme they leave it as it is.
#pragma once

#include "engine/ui/Image.h"
#include "framework/ui/kit/ColorCollections.h"

namespace Vantor::Kelvaro::Application::SlimeUI {

/// Tints the image of its object.
class VNImageColorByEnum : public Component {
 public:
  void ApplyColor();

  ColorEnum color{};

 protected:
  void OnWake() override { ApplyColor(); }
};

/// Tints the label of its object.
class VNTextStyle : public Component {
 public:
  ColorEnum color{};

 protected:
  void OnWake() override;
};

/// A glow that turns slowly behind the item in focus.
class VNFocusLight : public Component {
 public:
  void SetColor(ColorEnum value);

  ColorEnum color = ColorEnum::pb_10;
  /// Only its sign counts: above zero is anticlockwise.
  float speedRotation = 5;
  Ref<Image> refImage;

 protected:
  void OnStart() override;
};

}  // namespace Vantor::Kelvaro::Application::SlimeUI
