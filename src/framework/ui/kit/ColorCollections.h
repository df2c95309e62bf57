// The theme: the named colours that content and styled controls refer to.
//
//   swatch.color = SlimeUI::ColorCollections::Instance()->GetColorByName(ColorEnum::hot_4);
#pragma once

#include "engine/core/Json.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Application::SlimeUI {

/// Declares the colours and keeps their spelling, which is what the theme is searched by.
#define KELVARO_COLOR_ENUM(...)         \
  enum class ColorEnum { __VA_ARGS__ }; \
  inline constexpr std::string_view COLOR_NAMES = #__VA_ARGS__;

// Their numbers are stored, so the order is fixed.
KELVARO_COLOR_ENUM(none, brown_1, brown_2, brown_3, brown_4, cold_1, cold_2, cold_3, cold_3_35p, cold_4, cold_4_35p,
                   cold_5, cold_6, cold_7, cold_8, cold_9, cold_10, cold_11, grass, green_1, green_2, green_3,
                   green_3_alt, green_4, green_5, green_6, hot_1, hot_2, hot_3, hot_4, hot_4_alt, hot_5, hot_6, hot_7,
                   hot_8, hot_9, hot_10, hot_11, pb_1, pb_2, pb_3, pb_4, pb_5, pb_6, pb_7, pb_8, pb_9, pb_10, pb_10_35p,
                   pink_1, pink_2, pink_3, pink_4, pink_5, pink_6, purple_1, purple_2, purple_3, purple_3_alt, purple_4,
                   purple_5, purple_6, stone_aqua, stone_lilac, stone_pink, stone_silver, hot_9_out_light,
                   cold_8_out_light, cold_5_out_light, cold_4_out_light, cold_10_out_light, transparent, hot_12,
                   cold_12, purple_extra)
#undef KELVARO_COLOR_ENUM

// The colours that each kind of control comes in, under their numbers in `ColorEnum`.
// clang-format off
enum class ColoredColorEnum {
  cold_4 = 9, cold_10 = 16, green_3_alt = 22, hot_4_alt = 30, pb_1 = 38, pink_3 = 51, pink_5 = 53, purple_3_alt = 58
};
enum class TagColorEnum {
  cold_5 = 11, cold_8 = 14, cold_10 = 16, green_4 = 23, hot_5 = 31, hot_9 = 35, pb_3 = 40, pb_10 = 47, pink_4 = 52,
  pink_5 = 53, purple_4 = 59
};
enum class TagTextColorEnum { pb_10 = 47, cold_4 = 9 };
enum class TagDottedColorEnum {
  cold_8 = 14, stone_aqua = 62, stone_lilac = 63, stone_pink = 64, stone_silver = 65, purple_4 = 59, green_4 = 23,
  hot_4 = 29, hot_9 = 35, pb_2 = 39, pb_10 = 47, pink_3 = 51
};
enum class TagDottedTextColorEnum { pb_10 = 47, pb_1 = 38, cold_4 = 9 };
enum class TagSlicedColorEnum { cold_3 = 7, hot_2 = 27 };
enum class TagSlicedTextColorEnum { pb_10 = 47 };
// clang-format on

/// Empty for a number that has no name.
std::string_view NameOf(ColorEnum color);

struct ColorDic {
  std::string CodeName;
  Engine::Color Color;
  KELVARO_RECORD(CodeName, Color)
};

struct ColorCollections {
  /// Reads "Color Theme" anew; nothing if it is absent.
  static std::optional<ColorCollections> Instance();

  /// The first entry of exactly that name. Opaque cyan, which stands out, if there is none.
  Color GetColorByName(std::string_view colorName) const;
  /// For `ColorEnum` or any of its subsets.
  template <class Enum>
  requires std::is_enum_v<Enum> Color GetColorByName(Enum color)
  const { return GetColorByName(NameOf(static_cast<ColorEnum>(color))); }

  std::vector<ColorDic> Colors;
  KELVARO_RECORD(Colors)
};

}  // namespace Vantor::Kelvaro::Application::SlimeUI

namespace Vantor {
namespace SlimeUI = Kelvaro::Application::SlimeUI;
using SlimeUI::ColorEnum;
}  // namespace Vantor
