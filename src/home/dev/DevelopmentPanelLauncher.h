#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro {

/// Opens the testers' panel when two hidden buttons are tapped in the order of the setting "testersTapCode". After a
/// wrong tap, the code can only be entered again in a newly loaded scene.
class DevelopmentPanelLauncher : public Component {
 public:
  void LockButton1Click() { CheckSequence(sequence_ += '1'); }
  void LockButton2Click() { CheckSequence(sequence_ += '2'); }
  static void CheckSequence(const std::string& sequence);
  static void ShowPanel();

 private:
  std::string sequence_;
};

}  // namespace Vantor::Kelvaro
