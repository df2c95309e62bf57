// The candy screens' popups: each opens over a darkening panel of its own, from a template under "Popups/", and the
// scene keeps them on a stack. A popup that is closing ignores its buttons and closes once, taking away its own entry
// and its own panel, whichever popup is on top.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Tessaro::Core {

class BaseScene;

class Popup : public Engine::Component {
 public:
  Engine::Ref<BaseScene> parentScene;
  std::function<void()> onOpen;
  std::function<void()> onClose;
  /// Whether the close animation runs: the popup then stays 0.5 s before it goes.
  bool animated = false;

  /// Once; later calls do nothing.
  void Close();
  bool closing() const { return closing_; }
  /// For a popup's buttons: false once it is closing.
  bool Accepts() const { return !closing_; }

  void OnStart() override;

 private:
  bool closing_ = false;
};

class BaseScene : public Engine::Component {
 public:
  static constexpr float PANEL_ALPHA = 0.859375f;

  Engine::Node canvas;

  /// Builds the template at `path` over a new darkening panel; `onOpened` gets the popup before it is registered.
  template <class T>
  T* OpenPopup(const std::string& path, const std::function<void(T&)>& onOpened = {}) {
    Engine::Node node = Open(path);
    T* popup = node ? node.Get<T>().Get() : nullptr;
    if (popup && onOpened) onOpened(*popup);
    Register(node);
    return popup;
  }
  /// Closes the top popup, if there is one.
  void CloseCurrentPopup();
  /// Takes the popup's entry and its panel off the stacks; called by `Popup::Close`.
  void ClosePopup(Popup& popup);
  bool HasPopup() const { return !popups_.empty(); }
  Popup* TopPopup() const;
  int PanelCount() const { return static_cast<int>(panels_.size()); }

 private:
  Engine::Node Open(const std::string& path);
  void Register(Engine::Node node);

  std::vector<Engine::Ref<Popup>> popups_;
  std::vector<Engine::Node> panels_;
  Engine::Node pendingPanel_;
};

}  // namespace Tessaro::Core
