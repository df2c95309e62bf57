// The theme's colour names, which the catalogues only carry.
#pragma once

namespace Vantor::Kelvaro::Application::SlimeUI {
enum class ColorEnum;
enum class TagDottedColorEnum;
}  // namespace Vantor::Kelvaro::Application::SlimeUI
