/*
 * Turns a colour's number into its spelling, then searches the theme's list for that spelling. The
 * theme is loaded and parsed on each Instance call.
 */
#include "framework/ui/kit/ColorCollections.h"

#include "engine/assets/Assets.h"

namespace Vantor::Kelvaro::Application::SlimeUI {
namespace {

constexpr char THEME_KEY[] = "Color Theme";
constexpr Color MISSING{0, 1, 1, 1};
// Stringizing turns a line break between names into one space, so this also splits the list where
// it wraps.
constexpr std::string_view SEPARATOR = ", ";

}  // namespace

std::string_view NameOf(ColorEnum color) {
  std::string_view rest = COLOR_NAMES;
  for (int number = 0;; ++number) {
    const size_t end = rest.find(SEPARATOR);
    // For brown_2 (2), "none, " and "brown_1, " have been dropped by now; the last name runs to
    // the end.
    if (number == static_cast<int>(color)) return rest.substr(0, end);
    if (end == std::string_view::npos) return {};
    rest.remove_prefix(end + SEPARATOR.size());
  }
}

std::optional<ColorCollections> ColorCollections::Instance() {
  const auto location = Assets::Locate(THEME_KEY);
  if (!location || location->type != Assets::Type::Text) return std::nullopt;
  return Json::Read<ColorCollections>(Assets::LoadText(THEME_KEY));
}

Color ColorCollections::GetColorByName(std::string_view colorName) const {
  const auto found = std::ranges::find(Colors, colorName, &ColorDic::CodeName);
  return colorName.empty() || found == Colors.end() ? MISSING : found->Color;
}

}  // namespace Vantor::Kelvaro::Application::SlimeUI
