/*
 * Tints an image, a label or a glow from the shared theme and keeps the glow turning.
 */
#include "framework/ui/kit/ThemeTints.h"

#include "engine/text/Label.h"
#include "engine/tween/Tween.h"

namespace Vantor::Kelvaro::Application::SlimeUI {
namespace {

constexpr float SECONDS_PER_TURN = 100;

void Tint(Graphic& graphic, ColorEnum color) {
  if (const auto theme = ColorCollections::Instance()) graphic.color = theme->GetColorByName(color);
}

}  // namespace

void VNImageColorByEnum::ApplyColor() { Tint(*Object().Get<Image>(), color); }

void VNTextStyle::OnWake() { Tint(*Object().Get<Label>(), color); }

void VNFocusLight::SetColor(ColorEnum value) {
  color = value;
  Tint(*refImage, color);
}

void VNFocusLight::OnStart() {
  // The sign is -1, 0 or 1, so speeds of 5 and 50 both make one turn in 100 seconds, and 0 makes
  // none.
  Tween::RotateBy(refImage->Object(), 360 * glm::sign(speedRotation), SECONDS_PER_TURN).Loop();
}

}  // namespace Vantor::Kelvaro::Application::SlimeUI
