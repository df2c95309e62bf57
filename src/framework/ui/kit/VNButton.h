#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/kit/StyledControl.h"

namespace Vantor::Kelvaro::Application::SlimeUI {

/// A button with a type, a size and a state. A main type has a sprite for each state; a coloured type is one sprite,
/// tinted, under a highlight. Its icon is an inline sprite of its label.
class VNButton : public StyledControl {
 public:
  void SetText(std::string value);
  void SetType(ButtonType value);
  void SetState(VNButtonState value);
  void SetInteractable(bool value);
  void SetStateNormal() { Enter(VNButtonState::NORMAL, true); }
  void SetStateSelected() { Enter(VNButtonState::SELECTED, true); }
  void SetStateConcluded() { Enter(VNButtonState::CONCLUDED, false); }
  void SetStateDisabled() { Enter(VNButtonState::DISABLED, false); }
  void OnClick();
  bool IsColored() const { return Extra() != nullptr; }
  /// Applies the whole look again.
  void ResetLayout();

  void OnChangedInteractable() { refButton->interactable = interactable; }
  void OnChangedText();
  void OnChangedTextColor();
  void OnChangedMargin();
  void OnChangedShowIcon();
  void OnChangedType();
  void OnChangedColor();
  void OnChangedState();
  void OnChangedBackgroundType();
  void OnChangedHeight();
  void OnChangedFullStretch();
  void OnChangedBGAlpha() { refBG->color.a = AlphaOf(bgAlpha); }
  void OnChangedSize();

  bool interactable = true;
  ButtonType type = ButtonType::RECT_PRIMARY;
  VNButtonState state = VNButtonState::NORMAL;
  ColoredColorEnum buttonColor = ColoredColorEnum::cold_10;
  VNButtonSize size = VNButtonSize::LG;
  float height = 0;
  std::string text;
  float fontSize = DEFAULT_FONT_SIZE;
  ColorEnum textColor = ColorEnum::brown_1;
  Align alignmentOptions = Align::Center;
  Insets margin;
  bool showIcon = false;
  std::string iconName;
  ColorEnum iconColor = ColorEnum::brown_1;
  /// In percent of the text's size, and in ems.
  float iconSize = 0, iconSpace = 0;
  VNButtonIconPosition iconPosition = VNButtonIconPosition::LEFT;
  VNStretchType backgroundType = VNStretchType::NINE_SLICE;
  bool shouldFullSretch = false;
  float pixelsPerUnitMultiplier = 0;
  float bgAlpha = 0;

  /// On this same object, with the row that keeps the margins and the fitter that follows the text.
  Ref<Button> refButton;
  /// The highlight may be empty. Both fill this object, and so follow its height.
  Ref<Image> refBG, refHighlight;
  Ref<Label> refText;
  Signal<> onClick;

 protected:
  void OnStart() override { ResetLayout(); }

 private:
  /// The sprites and colours of a coloured type; null for a main one.
  const ExtraButtonsCollection* Extra() const;
  void Enter(VNButtonState value, bool acceptsTaps);
  void ShowOutline(Color outline);

  const ButtonFrames* currentButtonData = nullptr;
};

}  // namespace Vantor::Kelvaro::Application::SlimeUI
