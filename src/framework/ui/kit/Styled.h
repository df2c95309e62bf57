// Builds the controls that take their look from the style sheets, with that look applied:
//
//   shop.buy = Kit::StyledButton(panel, {.text = "Comprar", .icon = "shop"}).At(Anchor::BOTTOM, {0, 160});
//   shop.buy->onClick.Connect(shop, &Shop::Buy);
#pragma once

#include "framework/ui/kit/Kit.h"
#include "framework/ui/kit/ThemeTints.h"
#include "framework/ui/kit/VNButton.h"
#include "framework/ui/kit/VNField.h"
#include "framework/ui/kit/VNPanel.h"
#include "framework/ui/kit/VNTag.h"

namespace Vantor::Kit {

struct StyledButtonOptions {
  std::string text;
  /// An inline sprite, such as "play" or "money".
  std::string icon;
  /// Primary is green, secondary violet and tertiary white.
  SlimeUI::ButtonType type = SlimeUI::ButtonType::RECT_PRIMARY;
  /// 230, 190, 160 or 136 units high.
  SlimeUI::VNButtonSize size = SlimeUI::VNButtonSize::MD;
  /// For the coloured types.
  SlimeUI::ColoredColorEnum color = SlimeUI::ColoredColorEnum::cold_10;
  /// Left out, a rectangular button is as wide as its text.
  float width = 0;
};

Widget<SlimeUI::VNButton> StyledButton(Node parent, const StyledButtonOptions& options);

struct StyledPanelOptions {
  Vec2 size{800, 600};
  SlimeUI::VNPanelType type = SlimeUI::VNPanelType::REGULAR;
  /// Regular and small panels come in cold_3, cold_10, hot_4, pink_5, purple_3 and pb_10; coloured ones in any colour.
  ColorEnum color = ColorEnum::pb_10;
  SlimeUI::Corners corners = SlimeUI::Corners::regular;
  SlimeUI::CornerSize cornerSize = SlimeUI::CornerSize::card;
};

Widget<SlimeUI::VNPanel> StyledPanel(Node parent, const StyledPanelOptions& options);

Widget<SlimeUI::VNField> StyledField(Node parent, const FieldOptions& options,
                                     SlimeUI::ColorPresets preset = SlimeUI::ColorPresets::PRESET_1);
Widget<SlimeUI::VNFieldDefault> FieldBackground(Node parent, Vec2 size, ColorEnum color);
Widget<SlimeUI::VNFieldToggle> ToggleBackground(Node parent, Vec2 size, ColorEnum color);

/// 400 by 120.
Widget<SlimeUI::VNTag> PlainTag(Node parent, std::string text, SlimeUI::TagColorEnum color,
                                SlimeUI::TagType type = SlimeUI::TagType::Up);
/// 640 by 180.
Widget<SlimeUI::VNTagDotted> DottedTag(Node parent, std::string text, SlimeUI::TagDottedColorEnum color,
                                       SlimeUI::TagType type = SlimeUI::TagType::Drop);
/// 110 high.
Widget<SlimeUI::VNTagVariableSize> SlicedTag(Node parent, std::string text, SlimeUI::TagSlicedColorEnum color,
                                             SlimeUI::TagSlicedType type = SlimeUI::TagSlicedType::HorizontalPlain);

Widget<SlimeUI::VNFocusLight> FocusLight(Node parent, float size, ColorEnum color = ColorEnum::pb_10);

}  // namespace Vantor::Kit
