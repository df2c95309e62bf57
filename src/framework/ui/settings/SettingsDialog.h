#pragma once

#include "engine/core/Stage.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::Settings {

struct SettingsDialog {
  static void Show() { Instantiate("Dialogs/SettingsDialog"); }
};

/// Lets a button open the settings.
class SettingsInstantiator : public Component {
 public:
  void InstantiateSettings() { SettingsDialog::Show(); }
};

}  // namespace Vantor::Marrek::Settings
