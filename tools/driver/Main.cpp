// kelvaro-drive: the app off screen and on a stepped clock, driven by lines of JSON. See docs/driver.md.
#include <unistd.h>

#include <charconv>
#include <iostream>

#include "Session.h"
#include "engine/assets/Packages.h"
#include "engine/core/Clock.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "main/Application.h"

namespace {

using namespace Vantor;

/// What the splash screen would have set.
constexpr int APP_FRAME_RATE = 30;
// At the 30 frames per second set for a chosen scene, this is a third of a second before the first
// request is read.
constexpr int FRAMES_TO_FIRST_SCENE = 10;

// What the command line asks for beyond the runtime's own options. The store defaults to an empty
// object, so it can be filled the same way with or without a file.
struct DriveOptions {
  std::optional<uint64_t> seed;
  std::string store = "{}";
  std::string start;
  std::set<std::string> uninstalled;
  bool listScenes = false;
};

// The handlers write into `drive` by reference, so it must outlive the returned list. The store
// file is checked while the options are read; one that cannot be read becomes an empty text, which
// the check refuses as not being an object.
std::vector<ExtraOption> Describe(DriveOptions& drive) {
  return {
      {"--seed", "N", "Of the random source",
       [&](const std::string& text) {
         const char* end = text.data() + text.size();
         // Parsing must use up the whole text: "12x" stops at the x and is refused, as are an
         // empty text, a negative number and one too large for 64 bits.
         const auto [stop, error] = std::from_chars(text.data(), end, drive.seed.emplace());
         if (stop != end || error != std::errc()) throw std::invalid_argument("--seed: expected a whole number");
       }},
      {"--now", "TIME", "The device's clock at launch, such as 2025-03-15T10:00:00-03:00",
       [](const std::string& text) {
         const std::optional<DateTime> now = DateTime::Parse(text);
         if (!now) throw std::invalid_argument("--now: expected a time such as 2025-03-15T10:00:00-03:00");
         Clock::Set(*now);
       }},
      {"--store", "FILE", "A JSON object to put into the store before the app starts",
       [&](const std::string& file) { Drive::CheckStoreValues(drive.store = Files::Read(file).value_or("")); }},
      {"--start", "SCENE", "Open this scene first, with all packages installed",
       [&](const std::string& scene) { drive.start = scene; }},
      {"--uninstalled", "PACKAGE", "With --start, leave this package to be downloaded; may be given again",
       [&](const std::string& label) { drive.uninstalled.insert(label); }},
      {"--list-scenes", "", "Print the scenes that --start takes",
       [&](const std::string&) { drive.listScenes = true; }},
  };
}

/// Registering needs a running engine, which must not touch the user's own data for this.
void ListScenes(RuntimeOptions options) {
  // The process number keeps runs at the same time out of each other's folders.
  options.dataDir = std::filesystem::temp_directory_path() / ("kelvaro-scenes-" + std::to_string(getpid()));
  {
    // The inner block ends the application before its folder is removed.
    const Application application(options);
    for (const std::string& name : Stage::RegisteredNames()) std::cout << name << '\n';
  }
  std::filesystem::remove_all(options.dataDir);
}

// The order counts: the application must exist before scenes can be looked up, and the session
// before the first scene loads, so that it records the device calls made from then on.
void Serve(const RuntimeOptions& options, const DriveOptions& drive) {
  Application application(options, [&] { Drive::FillStore(drive.store); });
  Drive::Session session(application.GetRuntime());
  if (!drive.start.empty()) {
    if (!Stage::IsRegistered(drive.start)) throw BadOption("--start: there is no scene \"" + drive.start + "\"");
    Packages::InstallAllLocally(drive.uninstalled);
    Time::SetFrameRate(APP_FRAME_RATE);
  }
  const Ref<SceneLoad> load = Stage::Load(drive.start.empty() ? Application::FIRST_SCENE : drive.start);
  // Without a load there is nothing to wait for, and requests are read at once.
  for (int frame = 0; load && frame < FRAMES_TO_FIRST_SCENE; ++frame) session.RunFor(1.0 / Time::FrameRate());

  for (std::string line; std::getline(std::cin, line);) {
    // One answer for each line that is not empty. The flush is needed, as the other side may wait
    // for this answer before it writes again.
    if (!line.empty()) std::cout << session.Answer(line) << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  DriveOptions drive;
  // Seed and scene choices are copied inside the callback, because `drive` still holds its
  // defaults when this call is made.
  return Application::Main(argc, argv, Describe(drive), [&](RuntimeOptions options) {
    options.stepped = true;
    options.seed = drive.seed;
    // As the app does: its context is made while the content's list is read, and nearly every drive draws.
    options.contextAtStart = !drive.listScenes;
    drive.listScenes ? ListScenes(options) : Serve(options, drive);
  });
}
