/*
 * Passes on the input's focus and end of editing as the field's own signals, and applies presets,
 * outline sprites and label settings to its parts.
 */
#include "framework/ui/kit/VNField.h"

#include "engine/assets/Assets.h"

namespace Vantor::Kelvaro::Application::SlimeUI {

void VNField::OnStart() {
  refInputField->onFocus.Connect(this, [this] { onFocus.Emit(); });
  refInputField->onEndEdit.Connect(this, [this] { onBlur.Emit(); });
}

void VNField::SetPresetByNumber(int preset) {
  colorPresets = static_cast<ColorPresets>(preset);
  OnChangedColorPreset();
}

void VNField::OnChangedOutlineType() {
  const FieldsCollection& fields = sheets->fields;
  refOutline->sprite = Assets::LoadSprite(outlineType == OutlineType::FLAT ? fields.OutlineFlat : fields.OutlineShadow);
}

void VNField::OnChangedColorPreset() {
  const FieldColor* preset = sheets->fields.GetPreset(static_cast<size_t>(colorPresets));
  // Without a record for the preset, the three colours stay as they are.
  if (!preset) return;
  textColor = preset->TextColor;
  colorOutline = preset->OutlineColor;
  colorShape = preset->ShapeColor;
  OnChangedTextColor();
  OnChangedOutlineColor();
  OnChangedShapeColor();
}

void VNField::OnChangedText() {
  // Sets only the placeholder's words; what the user typed stays, and just its size and alignment
  // change.
  refPlacholder->text = placeHolderText;
  refPlacholder->size = refText->size = fontSize;
  refPlacholder->align = refText->align = alignmentOptions;
}

}  // namespace Vantor::Kelvaro::Application::SlimeUI
