#pragma once

#include "engine/text/Label.h"
#include "framework/platform/DeviceInfo.h"
#include "framework/ui/dialogs/BaseDialog.h"

namespace Vantor::Marrek::ParentalControl {

using DeviceEnum = Devices::DeviceTypeComponent::DeviceEnum;

/// The labels that one kind of device shows.
struct AgePermissionFields {
  DeviceEnum device = DeviceEnum::Tablet;
  Ref<Label> bottomText, titleText, topText, yearText;
};

/// A gate that opens for an adult's year of birth, typed on a keypad. A wrong year simply waits for more input.
class AgePermissionDialog : public BaseUI::BaseDialog {
 public:
  /// An empty text keeps the template's.
  static Ref<AgePermissionDialog> Show(const std::string& topText, const std::string& bottomText,
                                       const std::string& title, Action onPermitted);
  static DeviceEnum GetCurrentDevice();

  void AddNumber(int number);
  void RemoveNumber();

  std::vector<AgePermissionFields> devicesFields;
  Action permissionAction;

 private:
  void SetEnteredYear(std::string year);

  std::string enteredYear;
};

}  // namespace Vantor::Marrek::ParentalControl
