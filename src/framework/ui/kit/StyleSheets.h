// What the styled controls look up: sprites (by asset key), colours and sizes for each type, size and state. A look-up
// that finds nothing answers null, and the control then keeps its look.
#pragma once

#include "framework/ui/kit/ColorCollections.h"

namespace Vantor::Kelvaro::Application::SlimeUI {

// The numbers of all these are stored.
// clang-format off
enum class ButtonType {
  // GetSubtype tells the shape by number: 8 to 12 is square, 16 to 23 is round, and what it
  // doesn't catch is rectangular. A new type given a number inside one of those runs takes that
  // shape.
  RECT_PRIMARY, RECT_PRIMARY_OUTLINED, RECT_SECONDARY, RECT_SECONDARY_OUTLINED, RECT_TERTIARY, RECT_TERTIARY_OUTLINED,
  RECT_HALO_10, RECT_HALO_25,
  SQUARE_PRIMARY = 8, SQUARE_SECONDARY = 10, SQUARE_TERTIARY = 12,
  CIRCLE_PRIMARY = 16, CIRCLE_SECONDARY = 18, CIRCLE_TERTIARY = 20, CIRCLE_HALO_10 = 22, CIRCLE_HALO_25 = 23,
  // These count on from 24, so the square is 25 and the circle 26. Both lie outside the runs above
  // and are named singly in GetSubtype.
  RECT_COLORED = 24, SQUARE_COLORED, CIRCLE_COLORED,
};
// clang-format on
enum class VNButtonSubtype { RECT, SQUARE, CIRCLE };
enum class VNButtonSize { LG, MD, SM, XS };
// The number is also the place in ButtonFrames::Outlines, from NORMAL at 0 to SELECTED at 3. A
// fifth state would need a longer array.
enum class VNButtonState { NORMAL, DISABLED, CONCLUDED, SELECTED };
enum class VNButtonIconPosition { RIGHT, LEFT };
enum class VNStretchType { NINE_SLICE, PRESERVE_ASPECT };
enum class VNPanelType { REGULAR, COLORED, SMALL };
enum class Corners { regular, single, two };
enum class CornerSize { xsmall, small, medium, large, xlarge, card, thick };
// Counts from 1, so a Tag whose Type was never set holds 0 and matches neither kind.
enum class TagType { Up = 1, Drop };
enum class TagSlicedType {
  HorizontalPlain,
  HorizontalOutlined,
  HorizontalDotted,
  VerticalPlain,
  VerticalPlainStretched
};
enum class OutlineType { FLAT, SHADOW };
enum class ColorPresets { PRESET_0, PRESET_1, PRESET_2, PRESET_3, PRESET_4, PRESET_5, PRESET_6, PRESET_7 };

// The look of one button type: a sprite and a text colour for each state.
struct ButtonFrames {
  std::string Name;
  // The member has the enum's own name, hence the qualified type. Left unset it is 0, which is
  // RECT_PRIMARY.
  SlimeUI::ButtonType ButtonType{};
  std::string Normal, Disabled, Concluded, Selected;
  // Kept as theme colours, to be resolved through ColorCollections::GetColorByName, whereas the
  // outlines below are finished colours that don't follow the theme.
  ColorEnum TextNormalCodeName{}, TextDisabledCodeName{}, TextConcludedCodeName{}, TextSelectedCodeName{};
  /// Around light text, for each `VNButtonState`.
  std::array<Color, 4> Outlines;
  KELVARO_RECORD(Name, ButtonType, Normal, TextNormalCodeName, Disabled, TextDisabledCodeName, Concluded,
                 TextConcludedCodeName, Selected, TextSelectedCodeName, Outlines)
};

struct ButtonsColorsCollection {
  const ButtonFrames* GetMainButton(ButtonType buttonName) const;

  std::vector<ButtonFrames> Buttons;
  KELVARO_RECORD(Buttons)
};

// Measurements for one pair of shape and size. GetButtonSize needs both to match, and an unset
// pair reads as RECT and LG.
struct ButtonSize {
  VNButtonSubtype subtype{};
  VNButtonSize buttonSize{};
  float height = 0, fontSize = 0, iconSize = 0, iconSpace = 0, pixelsPerUnitMultiplier = 0;
  /// Left, top, right, bottom.
  std::array<float, 4> margin{};
  KELVARO_RECORD(subtype, buttonSize, height, fontSize, iconSize, iconSpace, pixelsPerUnitMultiplier, margin)
};

struct ButtonsSizeCollection {
  // Static, as the shape follows from the type's number alone and needs no loaded sizes.
  static VNButtonSubtype GetSubtype(ButtonType buttonType);
  const ButtonSize* GetButtonSize(VNButtonSize buttonSize, ButtonType buttonType) const;

  std::vector<ButtonSize> Sizes;
  KELVARO_RECORD(Sizes)
};

struct ButtonColors {
  // Starts as none, which is not among the ColoredColorEnum values, so an entry without a base
  // colour isn't found by any of those.
  ColorEnum BaseColorCode{};
  ColorEnum TextColorCode = ColorEnum::pb_10;
  KELVARO_RECORD(BaseColorCode, TextColorCode)
};

/// The coloured buttons of one shape.
struct ExtraButtonsCollection {
  // Gives only the colours; the sprites below are shared by all entries of the collection.
  const ButtonColors* GetButtonColor(ColoredColorEnum color) const;

  std::string BaseSprite, HighlightSprite;
  std::vector<ButtonColors> Buttons;
  KELVARO_RECORD(BaseSprite, HighlightSprite, Buttons)
};

// Ties one theme colour to the sprite key of its frame; the colour is the search key, not a tint.
struct PanelFrame {
  ColorEnum Color{};
  std::string BaseFrame;
  KELVARO_RECORD(Color, BaseFrame)
};

struct RegularPanelCollection {
  const PanelFrame* GetPanel(ColorEnum color) const;

  std::vector<PanelFrame> Frames;
  KELVARO_RECORD(Frames)
};

// Found by corners and corner size together. The unset values, regular and xsmall, are valid ones,
// so an entry lacking both still answers for that pair.
struct ColoredPanelType {
  SlimeUI::Corners Corners{};
  SlimeUI::CornerSize CornerSize{};
  std::string BaseFrame;
  KELVARO_RECORD(Corners, CornerSize, BaseFrame)
};

struct ColoredPanelCollection {
  const ColoredPanelType* GetPanel(Corners corners, CornerSize cornerSize) const;

  std::vector<ColoredPanelType> Panels;
  KELVARO_RECORD(Panels)
};

struct FieldColor {
  ColorEnum TextColor{}, ShapeColor{}, OutlineColor{};
  KELVARO_RECORD(TextColor, ShapeColor, OutlineColor)
};

struct FieldsCollection {
  // Goes by place in the list, not by a key, so reordering Colors changes what each index means.
  // With 8 entries, 7 is the last that answers and 8 gives null; a negative number converted to
  // size_t is huge and gives null as well.
  const FieldColor* GetPreset(size_t index) const { return index < Colors.size() ? &Colors[index] : nullptr; }

  std::string Shape, OutlineFlat, OutlineShadow;
  std::vector<FieldColor> Colors;
  KELVARO_RECORD(Shape, OutlineFlat, OutlineShadow, Colors)
};

// Type and ColorId together are the key. ColorId only selects the entry, while TextColor is the
// colour that the entry supplies.
struct Tag {
  TagType Type{};
  ColorEnum ColorId{};
  std::string BaseSprite;
  ColorEnum TextColor{};
  KELVARO_RECORD(Type, ColorId, BaseSprite, TextColor)
};

struct TagCollections {
  const Tag* GetTag(TagType type, ColorEnum colorId) const;

  std::vector<Tag> Tags;
  KELVARO_RECORD(Tags)
};

// Holds no sprite, unlike Tag: the frame depends on the type alone and comes from GetTagFrame, so
// a sliced tag takes two look-ups.
struct TagSliced {
  TagSlicedType Type{};
  ColorEnum ColorId{}, TextColor{};
  KELVARO_RECORD(Type, ColorId, TextColor)
};

struct TagSlicedCollections {
  const TagSliced* GetTagData(TagSlicedType type, ColorEnum colorId) const;
  // Always refers to one of the strings below, so it has no null answer, and the reference lasts
  // no longer than the collection.
  const std::string& GetTagFrame(TagSlicedType type) const;

  std::string HorizontalPlainSprite, HorizontalDottedDetailSprite, HorizontalOutlinedSprite, VerticalPlainSprite,
      VerticalPlainStretchedSprite;
  std::vector<TagSliced> Tags;
  KELVARO_RECORD(HorizontalPlainSprite, HorizontalDottedDetailSprite, HorizontalOutlinedSprite, VerticalPlainSprite,
                 VerticalPlainStretchedSprite, Tags)
};

/// Everything that a control looks up.
struct StyleSheets {
  /// The app's own: "Kit/Styles" with the theme, read once.
  static const StyleSheets& House();

  // Left out of the record list at the end, because House fills it from the theme after loading
  // the rest.
  ColorCollections colors;
  ButtonsColorsCollection buttonsColors;
  ButtonsSizeCollection buttonsSizes;
  // One collection for each shape, so the same colour can have a different sprite and text colour
  // in each.
  ExtraButtonsCollection extraSliced, extraSquare, extraRound;
  RegularPanelCollection regularPanels, smallPanels;
  ColoredPanelCollection coloredPanels;
  FieldsCollection fields;
  // Both are searched by the same GetTag; the caller picks the plain or the dotted set by choosing
  // the member.
  TagCollections tags, dottedTags;
  TagSlicedCollections slicedTags;
  KELVARO_RECORD(buttonsColors, buttonsSizes, extraSliced, extraSquare, extraRound, regularPanels, smallPanels,
                 coloredPanels, fields, tags, dottedTags, slicedTags)
};

}  // namespace Vantor::Kelvaro::Application::SlimeUI
