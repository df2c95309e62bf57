#pragma once

#include "engine/text/Label.h"
#include "framework/ui/dialogs/BaseDialog.h"
#include "framework/ui/gates/AgePermissionDialog.h"

namespace Vantor::Marrek::ParentalControl {

struct TermsFields {
  Ref<Label> btnText, terms, title;
};

/// The terms of use, which stay until they are accepted.
class TermsDialog : public BaseUI::BaseDialog {
 public:
  /// An empty title or button text keeps the template's.
  static Ref<TermsDialog> Show(const std::string& terms, const std::string& title = {}, const std::string& btnText = {},
                               Action onAccept = {});
  static void SaveHasAgreedToTermsOfUser();
  static DeviceEnum GetCurrentDevice() { return AgePermissionDialog::GetCurrentDevice(); }

  void AcceptClick() { ActAndClose(acceptAction); }

  TermsFields termFields;
  Action acceptAction;
};

}  // namespace Vantor::Marrek::ParentalControl
