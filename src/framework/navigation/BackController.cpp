#include "framework/navigation/BackController.h"

#include "engine/core/Stage.h"
#include "engine/input/Input.h"

namespace Vantor::Marrek::Navigation {

BackController& BackController::Instance() { return Service<BackController>("@BackController"); }

void BackController::RegisterBackListener(const std::string& key, Action onBackAction) {
  // A listener whose owner has gone can never run again, so it must not keep its key from the next scene.
  std::erase_if(listeners_, [](const Listener& listener) { return !listener.action; });
  if (std::ranges::count(listeners_, key, &Listener::key) == 0) listeners_.push_back({key, std::move(onBackAction)});
}

void BackController::UnregisterBackListener(const std::string& key) {
  std::erase_if(listeners_, [&](const Listener& listener) { return listener.key == key; });
}

void BackController::OnUpdate() {
  if (!Input::WasPressed(Key::Back)) return;
  for (const Listener& listener : std::vector(listeners_)) {
    try {
      listener.action.CallUnguarded();
    } catch (...) {
      // One screen's failure must not cost the others their turn.
    }
  }
}

}  // namespace Vantor::Marrek::Navigation
