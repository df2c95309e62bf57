#pragma once

#include "engine/core/Json.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Videos {

/// A film as older documents describe it.
struct Movie {
  /// Nothing if the text is no array of them.
  static std::optional<std::vector<Movie>> GetMoviesListFromJson(std::string_view json) {
    return Json::Read<std::optional<std::vector<Movie>>>(json).value_or(std::nullopt);
  }

  int id = 0;
  std::string title, description, director, cast, year, hashcode;
  KELVARO_RECORD(id, title, description, director, cast, year, hashcode)
};

}  // namespace Vantor::Kelvaro::Videos
