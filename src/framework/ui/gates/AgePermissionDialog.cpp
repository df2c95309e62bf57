/*
 * Shows the age gate and checks the year typed into it. Each key goes through `SetEnteredYear`,
 * which keeps the stored digits and the label alike, and the fourth digit triggers the check. A
 * passing year runs the caller's action and closes the dialog.
 */
#include "framework/ui/gates/AgePermissionDialog.h"

#include "engine/core/Clock.h"
#include "engine/core/Stage.h"

namespace Vantor::Marrek::ParentalControl {
namespace {

constexpr size_t YEAR_DIGITS = 4;
constexpr int YOUNGEST = 18, OLDEST = 99;

}  // namespace

Ref<AgePermissionDialog> AgePermissionDialog::Show(const std::string& topText, const std::string& bottomText,
                                                   const std::string& title, Action onPermitted) {
  const Ref<AgePermissionDialog> dialog = Instantiate("Dialogs/AgePermissionDialog").Get<AgePermissionDialog>();
  // Leaves the entry for this device in front, where `SetEnteredYear` also looks for it. The
  // template needs one for each kind of device, or `at(0)` throws.
  std::erase_if(dialog->devicesFields, [](const auto& fields) { return fields.device != GetCurrentDevice(); });
  const AgePermissionFields& fields = dialog->devicesFields.at(0);
  if (!title.empty()) fields.titleText->text = title;
  if (!topText.empty()) fields.topText->text = topText;
  if (!bottomText.empty()) fields.bottomText->text = bottomText;
  dialog->permissionAction = std::move(onPermitted);
  return dialog;
}

DeviceEnum AgePermissionDialog::GetCurrentDevice() {
  return Devices::DeviceInfo::isTablet() ? DeviceEnum::Tablet : DeviceEnum::Smartphone;
}

void AgePermissionDialog::AddNumber(int number) {
  if (enteredYear.size() >= YEAR_DIGITS) return;
  SetEnteredYear(enteredYear + std::to_string(number));
  if (enteredYear.size() != YEAR_DIGITS) return;
  // Only the years are compared, not the birthday: in 2030, the years 1931 to 2012 pass. A
  // rejected year stays on screen, and further digits are ignored until one is removed.
  const int age = Clock::Now().Year() - std::atoi(enteredYear.c_str());
  if (age >= YOUNGEST && age <= OLDEST) ActAndClose(permissionAction);
}

void AgePermissionDialog::RemoveNumber() {
  if (!enteredYear.empty()) SetEnteredYear(enteredYear.substr(0, enteredYear.size() - 1));
}

void AgePermissionDialog::SetEnteredYear(std::string year) {
  devicesFields.at(0).yearText->text = enteredYear = std::move(year);
}

}  // namespace Vantor::Marrek::ParentalControl
