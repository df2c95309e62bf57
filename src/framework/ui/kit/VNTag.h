// Tags: a short text on a tab or a ribbon.
#pragma once

#include "framework/ui/kit/StyledControl.h"

namespace Vantor::Kelvaro::Application::SlimeUI {

/// What the three kinds of tag share.
class TagControl : public StyledControl {
 public:
  void SetText(std::string text);
  void ResetLayout();

  /// Applies the type and the colour.
  virtual void OnChanged() = 0;
  void OnChangedText();

  std::string LabelText;
  float FontSize = DEFAULT_FONT_SIZE;
  Ref<Image> RefBg;
  Ref<Label> RefText;

 protected:
  /// Light text gets an outline in a deeper shade of the tag.
  void ColorText(ColorEnum text, ColorEnum tag);
};

/// A tab with a sprite for each colour.
class VNTag : public TagControl {
 public:
  /// The one that started last.
  static inline Ref<VNTag> Instance;

  void SetColor(TagColorEnum color);
  void OnChanged() override;

  TagColorEnum TagColor = TagColorEnum::cold_10;
  TagType type = TagType::Up;

 protected:
  void OnStart() override;
};

/// A tinted tab with a dotted seam.
class VNTagDotted : public TagControl {
 public:
  static inline Ref<VNTagDotted> Instance;

  void SetColor(TagDottedColorEnum color);
  void OnChanged() override;

  TagDottedColorEnum TagColor = TagDottedColorEnum::cold_8;
  TagType type = TagType::Up;
  Ref<Image> DottedDrop, DottedUp;
  Sprite DropFrame, UpFrame;

 protected:
  void OnStart() override { Instance = this; }
};

/// A ribbon as long as its text.
class VNTagVariableSize : public TagControl {
 public:
  static inline Ref<VNTagVariableSize> Instance;

  void Reset() { OnChanged(); }
  void UpdateLayout() { Layout::Rebuild(Object()); }
  void OnChanged() override;

  TagSlicedColorEnum TagColor = TagSlicedColorEnum::cold_3;
  TagSlicedType type = TagSlicedType::HorizontalPlain;
  Ref<Image> DottedLayer;

 protected:
  void OnStart() override { Instance = this; }
};

}  // namespace Vantor::Kelvaro::Application::SlimeUI
