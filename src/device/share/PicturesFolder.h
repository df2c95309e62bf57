// Where shared pictures go: a folder of the app's inside the user's own pictures folder.
#pragma once

#include <filesystem>
#include <optional>

namespace Vantor::Plugin {

/// Copies the file there, under its name and the time, and never over an earlier copy. Answers the copy's path, or
/// nothing if it could not be made.
std::optional<std::filesystem::path> SaveToPictures(const std::filesystem::path& file);

}  // namespace Vantor::Plugin
