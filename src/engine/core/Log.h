// The log, on standard error. A failure that the app handles (offline, a bad answer) is a warning. An error is a fault
// of ours: it is also counted, and any counted error fails a test.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// The errors since launch.
std::vector<std::string> Errors();
/// Hands over the errors and forgets them, for a test that provokes one.
std::vector<std::string> TakeErrors();

}  // namespace Engine::Log
