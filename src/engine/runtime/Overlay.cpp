/*
 * Keeps at most one overlay in front: Open and Close just store a request, which BeginFrame
 * carries out, one a frame. A name that is not empty marks an overlay as open. Opening goes first,
 * so a Close asked for before the overlay is built waits one frame more.
 */
#include "engine/runtime/Overlay.h"

#include <utility>

#include "engine/core/Frame.h"
#include "engine/core/Stage.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

namespace Engine::Overlay {
namespace {

struct Request {
  std::string name;
  Builder builder;
  Options options;
};

Request current;
std::optional<Request> opening;
std::optional<Action> closing;

void LetGoOfInput() {
  Pointer::CancelAll();
  Input::Reset();
}

}  // namespace

bool Open(std::string name, Builder builder, Options options) {
  if (opening || !current.name.empty()) return false;
  opening = {std::move(name), std::move(builder), options};
  return true;
}

void Close(Action beforeResume) {
  // The first Close wins; the action of a later one is dropped.
  if (!closing && (opening || !current.name.empty())) closing = std::move(beforeResume);
}

const std::string& Name() { return current.name; }
bool HidesApp() { return !current.name.empty() && current.options.opaque; }

void BeginFrame() {
  if (opening) {
    current = *std::exchange(opening, std::nullopt);
    LetGoOfInput();
    Frame::SetPaused(true);
    Build(Stage::OverlayScene().Root(), current.name, std::exchange(current.builder, {}));
  } else if (closing) {
    const Action beforeResume = *std::exchange(closing, std::nullopt);
    LetGoOfInput();
    DestroyNow(Stage::OverlayScene().Root());
    // Cleared before the action runs, so that the action can itself Open the next overlay.
    current = {};
    beforeResume();
    Frame::SetPaused(false);
  }
}

// A Close still waiting is forgotten without running its action.
void End() {
  current = {};
  opening.reset();
  closing.reset();
  Frame::SetPaused(false);
}

}  // namespace Engine::Overlay
