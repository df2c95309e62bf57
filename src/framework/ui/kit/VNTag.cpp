/*
 * Applies text, sprites and colours to three kinds of tag. Each looks up a record by type and
 * colour and keeps its present look if there is none. ColorText then colours the label and decides
 * on its outline. VNTag applies its look when it starts; the other two only set Instance there, so
 * their look waits for a call to ResetLayout or OnChanged.
 */
#include "framework/ui/kit/VNTag.h"

#include "engine/assets/Assets.h"
#include "framework/ui/kit/Look.h"

namespace Vantor::Kelvaro::Application::SlimeUI {

void TagControl::SetText(std::string text) {
  LabelText = std::move(text);
  OnChangedText();
}

void TagControl::ResetLayout() {
  OnChangedText();
  OnChanged();
}

void TagControl::OnChangedText() {
  RefText->text = LabelText;
  RefText->size = FontSize;
  RefText->minSize = FontSize / 2;
}

void TagControl::ColorText(ColorEnum text, ColorEnum tag) {
  RefText->color = ColorOf(text);
  // The text's colour decides whether there is an outline, and the tag's colour gives its shade.
  RefText->outline = Kit::IsPale(RefText->color) ? std::optional(Kit::Darker(ColorOf(tag))) : std::nullopt;
}

void VNTag::OnStart() {
  Instance = this;
  ResetLayout();
}

void VNTag::SetColor(TagColorEnum color) {
  TagColor = color;
  OnChanged();
}

void VNTag::OnChanged() {
  // The cast relies on TagColorEnum sharing its values with ColorEnum.
  const Tag* record = sheets->tags.GetTag(type, static_cast<ColorEnum>(TagColor));
  if (!record) return;
  RefBg->sprite = Assets::LoadSprite(record->BaseSprite);
  ColorText(record->TextColor, record->ColorId);
}

void VNTagDotted::SetColor(TagDottedColorEnum color) {
  TagColor = color;
  OnChanged();
}

void VNTagDotted::OnChanged() {
  const Tag* record = sheets->dottedTags.GetTag(type, static_cast<ColorEnum>(TagColor));
  if (!record) return;
  DottedDrop->Object().SetActive(type == TagType::Drop);
  DottedUp->Object().SetActive(type == TagType::Up);
  RefBg->sprite = type == TagType::Drop ? DropFrame : UpFrame;
  RefBg->color = ColorOf(record->ColorId);
  ColorText(record->TextColor, record->ColorId);
  // Copies the label's colour, so it has to follow ColorText.
  DottedDrop->color = DottedUp->color = RefText->color;
}

void VNTagVariableSize::OnChanged() {
  const TagSliced* record = sheets->slicedTags.GetTagData(type, static_cast<ColorEnum>(TagColor));
  if (!record) return;
  DottedLayer->Object().SetActive(type == TagSlicedType::HorizontalDotted);
  // The 0 turns a tag back when its type changes from vertical.
  Object().SetAngle(type == TagSlicedType::VerticalPlain ? 90 : 0);
  RefBg->sprite = Assets::LoadSprite(sheets->slicedTags.GetTagFrame(type));
  RefBg->color = ColorOf(record->ColorId);
  ColorText(record->TextColor, record->ColorId);
  DottedLayer->color = RefText->color;
}

}  // namespace Vantor::Kelvaro::Application::SlimeUI
