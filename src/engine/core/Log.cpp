#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <utility>

namespace Engine::Log {
namespace {

/// An error that repeats every frame must not eat the memory.
constexpr size_t MAX_KEPT_ERRORS = 1000;

struct State {
  State() { logger.set_pattern("%H:%M:%S.%e %l: %v"); }

  spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  std::mutex mutex;  // Decoding workers log too.
  std::vector<std::string> errors;
};

State& Shared() {
  static State& state = *new State;  // Never freed, so that destructors of statics may still log.
  return state;
}

}  // namespace

void Write(Level level, const std::string& message) {
  constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  State& state = Shared();
  state.logger.log(LEVELS[static_cast<int>(level)], spdlog::string_view_t(message));
  const std::lock_guard lock(state.mutex);
  if (level == Level::Error && state.errors.size() < MAX_KEPT_ERRORS) state.errors.push_back(message);
}

std::vector<std::string> Errors() {
  const std::lock_guard lock(Shared().mutex);
  return Shared().errors;
}

std::vector<std::string> TakeErrors() {
  const std::lock_guard lock(Shared().mutex);
  return std::exchange(Shared().errors, {});
}

}  // namespace Engine::Log
