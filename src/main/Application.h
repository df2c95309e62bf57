#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "framework/Vantor.h"

namespace Server {
class ContentServer;
class RelayThread;
}  // namespace Server

namespace Vantor {

/// An option that a program takes beyond the app's own. One without a `valueName` is a flag.
struct ExtraOption {
  std::string name;
  std::string valueName;
  std::string help;
  /// Throws with a plain message if the value is bad.
  std::function<void(const std::string&)> take;
};

/// For an option that turns out to be bad only once the app is up.
struct BadOption : std::invalid_argument {
  using invalid_argument::invalid_argument;
};

/// Kelvaro, put together: the engine, the built-in server and every feature. No scene is loaded yet.
class Application {
 public:
  static constexpr char FIRST_SCENE[] = "SplashScreen";

  /// Reads the command line, and hands the options to `run`. Answers the exit code: 2 for a bad option, 1 if `run`
  /// throws; either way after one plain line.
  static int Main(int argc, char** argv, const std::vector<ExtraOption>& extras,
                  const std::function<void(RuntimeOptions)>& run);

  /// `beforeFeatures` runs when the engine is up and nothing has read the store yet.
  explicit Application(const RuntimeOptions& options, const std::function<void()>& beforeFeatures = {});
  ~Application();

  Runtime& GetRuntime() { return runtime_; }

 private:
  // Declared first so that they stop last: the runtime's transfers and sessions may still be talking to them.
  std::unique_ptr<Server::ContentServer> server_;
  std::unique_ptr<Server::RelayThread> relay_;
  Runtime runtime_;
};

}  // namespace Vantor
