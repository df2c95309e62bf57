/*
 * Creates dialogs from named resources, fills in their texts and stores the actions for their
 * buttons. Both kinds of `AlertDialog` go through `Open` and differ only in the resource they
 * name, while `ActionAlertDialog` fills its own set of parts. Nothing here runs an action or waits
 * for an answer: each call returns the new dialog at once, and the caller can go on adjusting it.
 */
#include "framework/ui/dialogs/AlertDialog.h"

#include "engine/core/Stage.h"
#include "framework/ui/kit/VNButton.h"

namespace Vantor::Marrek::BaseUI {
namespace {

Ref<AlertDialog> Open(const char* name, const std::string& title, const std::string& message,
                      const std::string& positiveText, const std::string& negativeText,
                      const std::array<Action, 3>& actions) {
  const Ref<AlertDialog> alert = Instantiate(name).Get<AlertDialog>();
  const AlertDialog::AlertDialogComponents& parts = alert->dialogComponents;
  // The layout follows the type stored in the dialog's own resource.
  const bool bare = parts.type == DialogType::NoButtons;
  parts.titleText->text = title;
  (bare ? parts.messageTextNoButtonsLayout : parts.messageText)->text = message;
  // The two message labels are switched in opposite ways, so just the one that received the text
  // is active.
  parts.messageTextNoButtonsLayout->Object().SetActive(bare);
  parts.messageText->Object().SetActive(!bare);

  // Empty texts mean different things for the two buttons. Without a positive text, that button
  // stays and keeps the label it came with; without a negative one, the button is hidden, which
  // leaves a dialog with a single choice.
  if (!positiveText.empty()) parts.positiveButton->SetText(positiveText);
  if (negativeText.empty()) {
    parts.negativeButton->Object().SetActive(false);
  } else {
    parts.negativeButton->SetText(negativeText);
  }
  // `std::tuple_cat` turns the array into a tuple that `std::tie` can take apart. The match is by
  // place alone, so the callers must list the actions as positive, negative, cancel; all three
  // have the same type, and the compiler would not notice a swap.
  std::tie(alert->positiveAction, alert->negativeAction, alert->cancelAction) = std::tuple_cat(actions);
  return alert;
}

}  // namespace

Ref<AlertDialog> AlertDialog::Show(const std::string& title, const std::string& message, const std::string& positive,
                                   Action onPositive, const std::string& negative, Action onNegative, DialogType,
                                   Action onCancel) {
  return Open("Dialogs/AlertDialog", title, message, positive, negative, {onPositive, onNegative, onCancel});
}

Ref<AlertDialog> AlertDialog::ShowRed(const std::string& title, const std::string& message, const std::string& positive,
                                      Action onPositive, const std::string& negative, Action onNegative, DialogType,
                                      Action onCancel) {
  return Open("Dialogs/AlertDialogRed", title, message, positive, negative, {onPositive, onNegative, onCancel});
}

Ref<ActionAlertDialog> ActionAlertDialog::Show(const std::string& title, const std::string& message,
                                               const Sprite& sprite, const std::string& defaultText,
                                               Action defaultAction, const std::string& destructiveText,
                                               Action destructiveAction, Action closeAction, bool isCloseButtonActive) {
  const Ref<ActionAlertDialog> alert = Instantiate("Dialogs/ActionAlertDialog").Get<ActionAlertDialog>();
  alert->titleText->text = title;
  alert->messageText->text = message;
  // Without a sprite, the icon stays the one in the resource.
  if (sprite) alert->iconImage->sprite = sprite;
  // Both texts are passed on even when empty, and neither of these buttons is hidden, unlike the
  // negative one in `Open`.
  alert->defaultButton->SetText(defaultText);
  alert->destructiveButton->SetText(destructiveText);
  alert->defaultButtonAction = std::move(defaultAction);
  alert->destructiveButtonAction = std::move(destructiveAction);
  alert->closeButtonAction = std::move(closeAction);
  // Hiding the button does not drop `closeButtonAction`, which is stored either way.
  alert->closeButton->Object().SetActive(isCloseButtonActive);
  return alert;
}

}  // namespace Vantor::Marrek::BaseUI
