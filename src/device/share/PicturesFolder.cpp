/*
 * Copies a file into the app's folder within the user's pictures folder. That folder comes from
 * the environment, else from the desktop's settings file, else it is "Pictures" in the home
 * folder. The copy gets a name that is still free, and failing to read or write gives an empty
 * result rather than an exception of its own.
 */
#include "device/share/PicturesFolder.h"

#include <fmt/format.h>

#include <cstdlib>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "framework/Vantor.h"

namespace Vantor::Plugin {
namespace {

namespace fs = std::filesystem;

constexpr char APP_FOLDER[] = "Kelvaro";

// A variable that is set but empty counts as missing.
fs::path PathFromEnvironment(const char* name, const fs::path& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? fs::path(value) : fallback;
}

/// The desktop names the folder in the user's language, in a line such as XDG_PICTURES_DIR="$HOME/Imagens".
fs::path DesktopPicturesFolder(const fs::path& home) {
  constexpr std::string_view SETTING = "XDG_PICTURES_DIR=\"", IN_HOME = "$HOME/";
  const fs::path file = PathFromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs";
  std::istringstream lines(Files::Read(file).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(SETTING)) continue;
    // Cuts out what stands between the quotes, here "$HOME/Imagens", which the return below turns
    // into "Imagens" under `home`. Without a closing quote the length wraps round to the largest
    // value, and the rest of the line is taken.
    const std::string folder = line.substr(SETTING.size(), line.rfind('"') - SETTING.size());
    // An absolute path replaces what it is joined to.
    return home / (folder.starts_with(IN_HOME) ? folder.substr(IN_HOME.size()) : folder);
  }
  return home / "Pictures";
}

}  // namespace

std::optional<fs::path> SaveToPictures(const fs::path& file) {
  const fs::path home = PathFromEnvironment("HOME", Files::StorageDir());
  const fs::path folder = PathFromEnvironment("XDG_PICTURES_DIR", DesktopPicturesFolder(home)) / APP_FOLDER;
  const CalendarTime now = Clock::Now().Calendar();
  // Padding to two digits keeps the names in order of time: 9:05:02 ends in "-090502".
  const std::string name = fmt::format("{}-{}{:02}{:02}-{:02}{:02}{:02}", file.stem().string(), now.year, now.month,
                                       now.day, now.hour, now.minute, now.second);
  const std::string extension = file.extension().string();

  fs::path copy = folder / (name + extension);
  std::error_code ignored;
  // A second copy within the same second gets "-2", the next "-3". With the error code `exists`
  // does not throw, and a failed check ends the search.
  for (int number = 2; fs::exists(copy, ignored); ++number) {
    copy = folder / fmt::format("{}-{}{}", name, number, extension);
  }
  const std::optional<std::string> bytes = Files::Read(file);
  if (!bytes || !Files::Write(copy, *bytes)) return std::nullopt;
  return copy;
}

}  // namespace Vantor::Plugin
