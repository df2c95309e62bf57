// The two stock dialogs:
//
//   AlertDialog::Show("Sem internet", "Verifique a conexão.", "Tentar de novo", {this, &Feed::Retry}, "Agora não");
#pragma once

#include "engine/text/Label.h"
#include "framework/ui/dialogs/BaseDialog.h"

namespace Vantor::Kelvaro::Application::SlimeUI {
class VNButton;
}

namespace Vantor::Marrek::BaseUI {

enum class DialogType { Confirm = 1, ConfirmCancel = 2, NoButtons = 3 };

/// A title, a message and one or two answers. Every button acts once and closes it.
class AlertDialog : public BaseDialog {
 public:
  struct AlertDialogComponents {
    Node dialogObject;
    Ref<Label> titleText, messageText, messageTextNoButtonsLayout;
    Ref<Kelvaro::Application::SlimeUI::VNButton> positiveButton, negativeButton, closeButton;
    DialogType type = DialogType::ConfirmCancel;
  };

  /// An empty positive text keeps the template's; an empty negative text hides that button. The layout follows the
  /// template's own type, not `type`.
  static Ref<AlertDialog> Show(const std::string& title, const std::string& message,
                               const std::string& positiveButtonText = {}, Action onPositive = {},
                               const std::string& negativeButtonText = {}, Action onNegative = {},
                               DialogType type = DialogType::Confirm, Action onCancel = {});
  /// The same, for a warning.
  static Ref<AlertDialog> ShowRed(const std::string& title, const std::string& message,
                                  const std::string& positiveButtonText = {}, Action onPositive = {},
                                  const std::string& negativeButtonText = {}, Action onNegative = {},
                                  DialogType type = DialogType::Confirm, Action onCancel = {});

  void OnPositiveClick() { ActAndClose(positiveAction); }
  void OnNegativeClick() { ActAndClose(negativeAction); }
  void OnCloseClick() { ActAndClose(cancelAction); }

  AlertDialogComponents dialogComponents;
  Action positiveAction, negativeAction, cancelAction;
};

/// An alert with a picture, a safe answer and a destructive one.
class ActionAlertDialog : public BaseDialog {
 public:
  static Ref<ActionAlertDialog> Show(const std::string& title, const std::string& message, const Sprite& sprite,
                                     const std::string& defaultText, Action defaultAction,
                                     const std::string& destructiveText, Action destructiveAction,
                                     Action closeAction = {}, bool isCloseButtonActive = true);

  void OnDefaultClick() { ActAndClose(defaultButtonAction); }
  void OnDestructiveClick() { ActAndClose(destructiveButtonAction); }
  void OnCloseClick() { ActAndClose(closeButtonAction); }

  Ref<Label> titleText, messageText;
  Ref<Image> iconImage;
  Ref<Kelvaro::Application::SlimeUI::VNButton> defaultButton, destructiveButton, closeButton;
  Action defaultButtonAction, destructiveButtonAction, closeButtonAction;
};

}  // namespace Vantor::Marrek::BaseUI
