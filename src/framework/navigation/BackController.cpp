#include "framework/navigation/BackController.h"

#include "engine/core/Stage.h"
#include "engine/input/Input.h"
#include "engine/ui/TextField.h"

namespace Vantor::Marrek::Navigation {

BackController& BackController::Instance() { return Service<BackController>("@BackController"); }

void BackController::RegisterBackListener(const std::string& key, Action onBackAction) {
  Add({key, std::move(onBackAction), false});
}

void BackController::RegisterModalBackListener(const std::string& key, Action onBackAction) {
  Add({key, std::move(onBackAction), true});
}

void BackController::Add(Listener added) {
  // A listener whose owner has gone can never run again, so it must not keep its key from the next scene.
  std::erase_if(listeners_, [](const Listener& listener) { return !listener.action; });
  if (std::ranges::count(listeners_, added.key, &Listener::key) == 0) listeners_.push_back(std::move(added));
}

void BackController::UnregisterBackListener(const std::string& key) {
  std::erase_if(listeners_, [&](const Listener& listener) { return listener.key == key; });
}

void BackController::OnUpdate() {
  if (!Input::WasPressed(Key::Back) || wasTyping_) return;
  std::vector<Listener> due = listeners_;
  for (const Listener& listener : listeners_) {
    if (listener.modal && listener.action) due = {listener};
  }
  for (const Listener& listener : due) {
    try {
      listener.action.CallUnguarded();
    } catch (...) {
      // One screen's failure must not cost the others their turn.
    }
  }
}

void BackController::OnLateUpdate() { wasTyping_ = static_cast<bool>(TextField::Focused()); }

}  // namespace Vantor::Marrek::Navigation
