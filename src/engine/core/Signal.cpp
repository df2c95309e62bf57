/*
 * Queues posted actions until `RunPosted` calls them, and turns the exception being handled into
 * an error line in the log.
 */
#include "engine/core/Signal.h"

#include <utility>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

std::vector<Action> posted;

}  // namespace

void ReportException(const Owner& owner) {
  try {
    // Needs an exception in flight: without one, this ends the program.
    throw;
  } catch (const std::exception& error) {
    Log::Error("{}: {}", owner.Describe(), error.what());
  } catch (...) {
    Log::Error("{}: unknown exception", owner.Describe());
  }
}

void Post(Action action) { posted.push_back(std::move(action)); }

void Frame::RunPosted() {
  // Emptied first, so what an action posts waits for the next call.
  for (const Action& action : std::exchange(posted, {})) action();
}

}  // namespace Engine
