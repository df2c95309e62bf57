#pragma once

#include "engine/core/Json.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Videos {

/// A tile as older documents describe it.
struct VideoThumbElement {
  /// Nothing if the text is no array of them.
  static std::optional<std::vector<VideoThumbElement>> GetItemTypeListFromJson(std::string_view json) {
    return Json::Read<std::optional<std::vector<VideoThumbElement>>>(json).value_or(std::nullopt);
  }

  std::string type, title, thumb, icon;
  int count = 0;
  KELVARO_RECORD(type, title, thumb, icon, count)
};

}  // namespace Vantor::Kelvaro::Videos
