#pragma once

#include <map>

#include "engine/core/Stage.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::Dialogs {

/// A scene's own list of dialogs, opened by key.
class DialogInstantiator : public Component {
 public:
  struct KeyDialogPair {
    std::string key;
    /// The name of a template.
    std::string dialog;
  };

  static inline Ref<DialogInstantiator> Instance;

  /// An unknown key is ignored.
  void InstantiateDialog(const std::string& key) const {
    if (keyDialogDictionary.contains(key)) Instantiate(keyDialogDictionary.at(key));
  }

  std::vector<KeyDialogPair> keyDialogList;

 protected:
  void OnWake() override {
    Instance = this;
    for (const auto& [key, dialog] : keyDialogList) keyDialogDictionary.emplace(key, dialog);
  }

 private:
  std::map<std::string, std::string> keyDialogDictionary;
};

}  // namespace Vantor::Marrek::Dialogs
