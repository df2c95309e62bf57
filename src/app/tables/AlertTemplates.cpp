/*
 * Shows ready-made alerts through one helper that fixes the button and the dialog type, so the
 * functions differ only in their texts, except that the server alert also remembers its dialog.
 */
#include "app/tables/AlertTemplates.h"

#include "framework/ui/dialogs/AlertDialog.h"

namespace Vantor::Kelvaro::AlertTemplates {
namespace {

using namespace Marrek::BaseUI;

Ref<AlertDialog> Display(const std::string& title, const std::string& message) {
  return AlertDialog::Show(title, message, "OK", {}, {}, {}, DialogType::ConfirmCancel);
}

}  // namespace

void DisplayConnectionError() { Display("Você está offline", "Verifique sua conexão e tente novamente"); }

void DisplayServerError() {
  // Static, so it outlasts the call: while it still refers to a dialog, a further call shows
  // nothing.
  static Ref<AlertDialog> open;
  if (!open) open = Display("Servidor indisponível", "Tente novamente mais tarde");
}

void DisplayGameDownloadError() {
  Display("Erro", "Não foi possível baixar o conteúdo no momento. Tente novamente mais tarde.");
}

void DisplayStorageError() {
  Display("Armazenamento insuficiente", "Libere espaço em seu aparelho e tente novamente.");
}

void DisplayStorageLowDialog() {
  Display("Melhore a performance do app!",
          "Considere liberar espaço de armazenamento para melhorar o funcionamento do app e a sua diversão.");
}

}  // namespace Vantor::Kelvaro::AlertTemplates
