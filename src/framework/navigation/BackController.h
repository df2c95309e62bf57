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
  /// The same for a dialog: while there are such listeners, a press runs only the newest of them.
  void RegisterModalBackListener(const std::string& key, Action onBackAction);
  void UnregisterBackListener(const std::string& key);
  void ClearListeners() { listeners_.clear(); }

 protected:
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  struct Listener {
    std::string key;
    Action action;
    bool modal;
  };

  void Add(Listener listener);

  std::vector<Listener> listeners_;
  /// A press that puts the keyboard away does nothing else.
  bool wasTyping_ = false;
};

}  // namespace Vantor::Marrek::Navigation
