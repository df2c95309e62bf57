// What differs from one build or installation to the next: endpoints, links, advert units and testers' codes. Each is
// a text under a name. The defaults are in content/framework/resources/Settings.json, and `--settings` overrides them.
#pragma once

#include <filesystem>
#include <string>

namespace Vantor::Marrek::BuildSettings {

// Addresses, without a final slash. Left empty, they become the built-in server's at start-up.
inline constexpr char CONTENT_SERVER[] = "contentServer";
inline constexpr char TIME_SERVER[] = "timeServer";
inline constexpr char PACKAGE_SERVER[] = "packageServer";
/// The relay of the shared world, as "HOST:PORT". On loopback, the app starts one there if nothing answers.
inline constexpr char WORLD_SERVER[] = "worldServer";

/// The setting, with "{contentServer}" in it replaced by that address. Throws if there is no such setting.
std::string Get(const std::string& name);
void Set(const std::string& name, std::string value);

/// Takes over the settings in a JSON file. Throws with a plain message if it is unreadable or names an unknown one.
void Override(const std::filesystem::path& file);

}  // namespace Vantor::Marrek::BuildSettings
