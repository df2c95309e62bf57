#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::Navigation {

/// The one place that reads the device's back key. A scene registers a listener under a key when it starts and removes
/// it when it is destroyed; a press runs every listener, in the order of registration.
///
///   BackController::Instance().RegisterBackListener("avatarBack", {this, &AvatarScene::Leave});
class BackController : public Component {
 public:
  static BackController& Instance();

  /// Ignored if the key is taken by a listener whose owner still lives.
  void RegisterBackListener(const std::string& key, Action onBackAction);
  void UnregisterBackListener(const std::string& key);
  void ClearListeners() { listeners_.clear(); }

 protected:
  void OnUpdate() override;

 private:
  struct Listener {
    std::string key;
    Action action;
  };

  std::vector<Listener> listeners_;
};

}  // namespace Vantor::Marrek::Navigation
