/*
 * Turns a button's fields into its look. The setters store a value and run its step, and the steps
 * cascade: the type leads to the colour or the state, these to the text colour, and that to the
 * label's text. A coloured type tints one sprite, while a main type picks a sprite by state
 * through currentButtonData. OnChangedSize copies its record over the font, icon, height and
 * margin fields, so values set by hand have to come after it.
 */
#include "framework/ui/kit/VNButton.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "framework/ui/kit/Look.h"

namespace Vantor::Kelvaro::Application::SlimeUI {
namespace {

Insets MarginOf(const ButtonSize& size) { return {size.margin[0], size.margin[1], size.margin[2], size.margin[3]}; }

}  // namespace

void VNButton::SetText(std::string value) {
  text = std::move(value);
  OnChangedText();
}

void VNButton::SetType(ButtonType value) {
  type = value;
  OnChangedType();
}

void VNButton::SetState(VNButtonState value) {
  state = value;
  OnChangedState();
}

void VNButton::SetInteractable(bool value) {
  interactable = value;
  OnChangedInteractable();
}

void VNButton::Enter(VNButtonState value, bool acceptsTaps) {
  SetState(value);
  SetInteractable(acceptsTaps);
}

void VNButton::OnClick() {
  // Checked here as well as on refButton, so a direct call on a disabled button emits nothing.
  if (interactable) onClick.Emit();
}

const ExtraButtonsCollection* VNButton::Extra() const {
  if (type == ButtonType::RECT_COLORED) return &sheets->extraSliced;
  if (type == ButtonType::SQUARE_COLORED) return &sheets->extraSquare;
  return type == ButtonType::CIRCLE_COLORED ? &sheets->extraRound : nullptr;
}

void VNButton::ResetLayout() {
  bgAlpha = 100;
  OnChangedType();
  OnChangedTextColor();
  OnChangedBackgroundType();
  // Uses the height as it stands; only OnChangedSize looks one up from the size.
  OnChangedHeight();
}

void VNButton::OnChangedText() {
  refText->text = text;
  if (showIcon) {
    const Color tint = ColorOf(iconColor);
    // The alpha follows the colour as two hex digits: 0.5 * 255 rounds to 128, written 80. The
    // size tag closes after the sprite, so the text keeps its own size.
    const std::string icon = fmt::format("<size={}%><sprite name=\"{}\" color=#{}{:02X}></size>", iconSize, iconName,
                                         tint.ToHex(), std::lround(tint.a * 255));
    const std::string space = iconSpace == 0 ? "" : fmt::format("<space={}em>", iconSpace);
    refText->text = iconPosition == VNButtonIconPosition::RIGHT ? text + space + icon : icon + space + text;
  }
  refText->size = fontSize;
  refText->minSize = fontSize / 2;
  refText->align = alignmentOptions;
}

void VNButton::OnChangedTextColor() {
  refText->color = ColorOf(textColor);
  OnChangedText();
}

void VNButton::OnChangedMargin() { Object().Get<LineLayout>()->padding = margin; }

void VNButton::OnChangedShowIcon() {
  if (!showIcon) {
    margin.top = 0;
  } else if (const ButtonSize* record = sheets->buttonsSizes.GetButtonSize(size, type)) {
    // Restores the whole margin, because hiding the icon has zeroed its top. Without a record the
    // margin stays as it is.
    margin = MarginOf(*record);
  }
  OnChangedMargin();
  OnChangedText();
}

void VNButton::OnChangedType() {
  const ExtraButtonsCollection* extra = Extra();
  // Null for a coloured type, which makes OnChangedState leave the sprite and outline alone.
  currentButtonData = extra ? nullptr : sheets->buttonsColors.GetMainButton(type);
  if (extra) refBG->sprite = Assets::LoadSprite(extra->BaseSprite);
  if (refHighlight) {
    refHighlight->Object().SetActive(extra);
    if (extra) refHighlight->sprite = Assets::LoadSprite(extra->HighlightSprite);
  }
  OnChangedColor();
  if (!extra) OnChangedState();
}

void VNButton::OnChangedColor() {
  if (!IsColored()) {
    refBG->color = WHITE;
  } else if (const ButtonColors* record = Extra()->GetButtonColor(buttonColor)) {
    // Has to be set before ShowOutline, which judges by textColor whether the text is pale enough
    // for an outline.
    textColor = record->TextColorCode;
    refBG->color = ColorOf(record->BaseColorCode);
    ShowOutline(Kit::Darker(refBG->color));
    OnChangedTextColor();
  }
}

void VNButton::OnChangedState() {
  if (const ButtonFrames* frames = currentButtonData) {
    // The state's number is the index, so both arrays and Outlines must keep the order of
    // VNButtonState. For a number past the end, at() throws.
    const int index = static_cast<int>(state);
    const std::array sprites{&frames->Normal, &frames->Disabled, &frames->Concluded, &frames->Selected};
    const std::array colors{frames->TextNormalCodeName, frames->TextDisabledCodeName, frames->TextConcludedCodeName,
                            frames->TextSelectedCodeName};
    refBG->sprite = Assets::LoadSprite(*sprites.at(index));
    textColor = colors.at(index);
    ShowOutline(frames->Outlines.at(index));
  }
  OnChangedTextColor();
}

void VNButton::ShowOutline(Color outline) {
  refText->outline = Kit::IsPale(ColorOf(textColor)) ? std::optional(outline) : std::nullopt;
}

void VNButton::OnChangedBackgroundType() {
  for (const Ref<Image>& image : {refBG, refHighlight}) {
    if (!image) continue;
    SetStretch(*image, backgroundType);
    // The scale is the inverse: a multiplier of 2 gives 0.5. Zero or less gives 1, which avoids
    // dividing by zero.
    image->borderScale = pixelsPerUnitMultiplier > 0 ? 1 / pixelsPerUnitMultiplier : 1;
  }
}

void VNButton::OnChangedHeight() {
  for (const Node& node : {Object(), refText->Object()}) node.SetSize({node.Size().x, height});
}

void VNButton::OnChangedFullStretch() {
  const Node node = Object();
  // When stretched, the fitter lets go of the width, and the anchors span the parent from 0 to 1.
  node.Get<SizeFitter>()->width = shouldFullSretch ? FitMode::Never : FitMode::Always;
  node.SetAnchors({shouldFullSretch ? 0 : 0.5f, node.AnchorMin().y}, {shouldFullSretch ? 1 : 0.5f, node.AnchorMax().y});
  if (shouldFullSretch) node.SetSizeDelta({0, node.SizeDelta().y});
}

void VNButton::OnChangedSize() {
  const ButtonSize* record = sheets->buttonsSizes.GetButtonSize(size, type);
  if (!record) return;
  fontSize = record->fontSize;
  height = record->height;
  iconSize = record->iconSize;
  iconSpace = record->iconSpace;
  pixelsPerUnitMultiplier = record->pixelsPerUnitMultiplier;
  // Reads the font and icon fields, so it runs after they are copied.
  OnChangedText();
  margin = MarginOf(*record);
  // The same rule as in OnChangedShowIcon: without an icon there is no top margin.
  if (!showIcon) margin.top = 0;
  OnChangedMargin();
  OnChangedHeight();
  OnChangedBackgroundType();
}

}  // namespace Vantor::Kelvaro::Application::SlimeUI
