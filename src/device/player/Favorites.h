#pragma once

#include <filesystem>

#include "framework/content/PlayerFiles.h"

namespace Vantor::Plugin {

/// The favourites file, which the player's heart keeps and the app reads. A missing or unreadable one counts as empty;
/// an unreadable one is set aside first.
class Favorites {
 public:
  explicit Favorites(std::filesystem::path file);

  bool Contains(int id) const;
  /// Adds the episode at the end, or takes it out. If the file cannot be written, nothing changes and it answers false.
  bool Toggle(const Marrek::Entities::PlayableVideo& video);

 private:
  std::filesystem::path file_;
  std::vector<Marrek::Entities::NativeFavorites> entries_;
};

}  // namespace Vantor::Plugin
