#pragma once

#include "framework/ui/kit/ColorCollections.h"

namespace Vantor::Kelvaro::Avatar {

/// What one of a gem's named colours looks like.
inline Color ThemeColor(ColorEnum color) {
  static const auto theme = SlimeUI::ColorCollections::Instance().value_or(SlimeUI::ColorCollections{});
  return theme.GetColorByName(color);
}

}  // namespace Vantor::Kelvaro::Avatar
