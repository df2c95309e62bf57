/*
 * Turns the command line into RuntimeOptions and build settings, hands the options to the
 * program's own function, and turns exceptions into exit codes. Parse registers the built-in
 * options and then the extras, parses, and only afterwards checks the window size and applies the
 * settings. Main's single catch block reports the errors of both Parse and `run`.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/runtime/Device.h"
#include "framework/storage/BuildSettings.h"
#include "main/Application.h"

namespace Vantor {
namespace {

namespace BuildSettings = Marrek::BuildSettings;

constexpr int FAILED = 1;
constexpr int BAD_OPTIONS = 2;
constexpr int SHORTEST_SIDE = 160;
constexpr int LONGEST_SIDE = 8192;

// A relative XDG_DATA_HOME is passed over, as the XDG convention demands. Without HOME the path
// starts at ".", and Parse later makes it absolute.
std::filesystem::path DefaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "kelvaro";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/kelvaro";
}

glm::ivec2 ReadSize(const std::string& text) {
  glm::ivec2 size;
  char rest = 0;
  // The trailing %c catches leftovers: "1280x720" fills two fields and passes, "1280x720p" fills
  // three and is refused. Clamping alters a size out of range, so "100x720" becomes 160x720,
  // differs from what was read and is refused too.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
      size != glm::clamp(size, SHORTEST_SIDE, LONGEST_SIDE)) {
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", SHORTEST_SIDE, LONGEST_SIDE));
  }
  return size;
}

/// Nothing if the command only asked for help or the version.
std::optional<RuntimeOptions> Parse(int argc, char** argv, const std::vector<ExtraOption>& extras) {
  RuntimeOptions options{
      .title = "Kelvaro", .dataDir = DefaultDataDir(), .contentDir = Runtime::ProgramDir() / "content"};
  std::string size = "1280x720";
  std::optional<std::string> settingsFile;
  std::map<std::string, std::string> servers;

  CLI::App command("Kelvaro: videos, an avatar maker and games for young children.");
  command.set_version_flag("--version", "Kelvaro " + Device::AppVersion());
  command.add_option("--data-dir", options.dataDir, "Where everything saved or downloaded lives")->type_name("DIR");
  command.add_option("--size", size, "Of the window")->type_name("WxH")->capture_default_str();
  command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  const auto addServer = [&](const char* name, const char* setting, const char* help) {
    // `name` and `setting` are captured by value because parse calls this after addServer has
    // returned.
    const auto take = [&servers, name, setting](const std::string& url) {
      if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw CLI::ValidationError(name, "expected an http or https address");
      }
      servers[setting] = url;
    };
    command.add_option_function<std::string>(name, take, help)->type_name("URL");
  };
  addServer("--content-server", BuildSettings::CONTENT_SERVER, "For catalogues, search, the news feed and films");
  addServer("--time-server", BuildSettings::TIME_SERVER, "For the network time");
  addServer("--package-server", BuildSettings::PACKAGE_SERVER, "For downloadable packages");
  command
      .add_option_function<std::string>(
          "--world-server",
          [&servers](const std::string& address) {
            // Splitting at the last colon lets an IPv6 host such as "[::1]:9000" keep its own
            // colons. An empty host, an empty port or a port with anything but digits is refused.
            const size_t colon = address.rfind(':');
            if (colon == std::string::npos || colon == 0 || colon + 1 == address.size() ||
                address.find_first_not_of("0123456789", colon + 1) != std::string::npos) {
              throw CLI::ValidationError("--world-server", "expected HOST:PORT");
            }
            servers[BuildSettings::WORLD_SERVER] = address;
          },
          "The relay of the shared world; on loopback, one is started there if none answers")
      ->type_name("HOST:PORT");
  command.add_option("--settings", settingsFile, "JSON that overrides the build's settings")->type_name("FILE");
  for (const ExtraOption& extra : extras) {
    if (extra.valueName.empty()) {
      // This refers to the element of `extras`, not to the loop variable, so it is still valid
      // when parse calls it.
      command.add_flag_callback(
          extra.name, [&extra] { extra.take({}); }, extra.help);
    } else {
      command.add_option_function<std::string>(extra.name, extra.take, extra.help)->type_name(extra.valueName);
    }
  }

  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // CLI11 reports a request for help or the version as an exception too, and exit prints the
    // text. Real parse errors pass through to Main.
    command.exit(request);
    return std::nullopt;
  }
  options.size = ReadSize(size);
  options.dataDir = std::filesystem::absolute(options.dataDir);
  if (settingsFile) BuildSettings::Override(*settingsFile);
  // Applied after the settings file, so that an address given by its own option comes last.
  for (const auto& [setting, url] : servers) BuildSettings::Set(setting, url);
  return options;
}

}  // namespace

int Application::Main(int argc, char** argv, const std::vector<ExtraOption>& extras,
                      const std::function<void(RuntimeOptions)>& run) {
  // A peer that hangs up is an error of that one transfer, not the end of the app.
  std::signal(SIGPIPE, SIG_IGN);
  // The exit code follows the stage: 2 while Parse runs, 1 once it has returned.
  int failure = BAD_OPTIONS;
  try {
    const std::optional<RuntimeOptions> options = Parse(argc, argv, extras);
    failure = FAILED;
    if (options) run(*options);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", std::filesystem::path(argv[0]).filename().string(), error.what());
    // A BadOption from `run` arrives when `failure` is already 1, but still answers 2.
    return dynamic_cast<const BadOption*>(&error) ? BAD_OPTIONS : failure;
  }
}

}  // namespace Vantor
