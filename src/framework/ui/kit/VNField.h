/*
 * Keeps the colours and alphas of a text field and of two plain backgrounds, and applies them
 * through the OnChanged steps. A colour step replaces the whole colour, alpha included, so the
 * alpha step has to follow it. The steps go straight to the images and labels, so those references
 * must be filled first.
 */
#pragma once

#include "engine/ui/TextField.h"
#include "framework/ui/kit/StyledControl.h"

namespace Vantor::Kelvaro::Application::SlimeUI {

/// A text field in one of the preset colourings.
class VNField : public StyledControl {
 public:
  void InputFocus() { refInputField->Focus(); }
  /// Empties the field without telling its listeners.
  void ResetSearch() { refInputField->SetTextSilently(""); }
  // The number is the value of a ColorPresets entry, cast as it is.
  void SetPresetByNumber(int preset);

  void OnChangedOutlineType();
  void OnChangedShapeColor() { refShape->color = ColorOf(colorShape); }
  void OnChangedOutlineColor() { refOutline->color = ColorOf(colorOutline); }
  void OnChangedColorPreset();
  // Shape and outline share one alpha, such as 0.4 for 40; the labels keep theirs.
  void OnChangedAlpha() { refShape->color.a = refOutline->color.a = AlphaOf(alpha); }
  void OnChangedText();
  void OnChangedTextColor() { refText->color = refPlacholder->color = ColorOf(textColor); }

  OutlineType outlineType = OutlineType::FLAT;
  ColorEnum colorShape = ColorEnum::pb_10, colorOutline = ColorEnum::pb_10;
  ColorPresets colorPresets = ColorPresets::PRESET_1;
  // A percentage that takes effect only through OnChangedAlpha, so the 0 here does not hide a new
  // field.
  float alpha = 0;
  std::string placeHolderText;
  float fontSize = DEFAULT_FONT_SIZE;
  ColorEnum textColor = ColorEnum::brown_1;
  Align alignmentOptions = Align::Center;

  Ref<Image> refShape, refOutline;
  Ref<Label> refText, refPlacholder;
  Ref<TextField> refInputField;
  Signal<> onFocus, onBlur;

 protected:
  void OnStart() override;
};

/// The plain background of a field.
class VNFieldDefault : public StyledControl {
 public:
  void OnChangedColor() { refImage->color = ColorOf(color); }
  void OnChangedAlpha() { refImage->color.a = AlphaOf(alpha); }

  ColorEnum color = ColorEnum::pb_10;
  float alpha = 0;
  Ref<Image> refImage;
};

/// The background of a switch: an outline and a fill of one colour.
class VNFieldToggle : public StyledControl {
 public:
  void OnChangedColor() { refOutline->color = refBackground->color = ColorOf(color); }
  // Takes the outline's colour for both images, so the fill's own colour is lost if it differed.
  void OnChangedAlpha() { refOutline->color = refBackground->color = refOutline->color.WithAlpha(AlphaOf(alpha)); }

  ColorEnum color = ColorEnum::pb_10;
  float alpha = 0;
  Ref<Image> refOutline, refBackground;
};

}  // namespace Vantor::Kelvaro::Application::SlimeUI
