/*
 * Fills the terms template with the caller's texts and action, and offers a separate call that
 * records the user's agreement.
 */
#include "framework/ui/gates/TermsDialog.h"

#include "engine/core/Stage.h"
#include "framework/storage/User.h"

namespace Vantor::Marrek::ParentalControl {

Ref<TermsDialog> TermsDialog::Show(const std::string& terms, const std::string& title, const std::string& btnText,
                                   Action onAccept) {
  const Ref<TermsDialog> dialog = Instantiate("Dialogs/TermsDialog").Get<TermsDialog>();
  // Written even when empty, unlike the title and the button text.
  dialog->termFields.terms->text = terms;
  if (!title.empty()) dialog->termFields.title->text = title;
  if (!btnText.empty()) dialog->termFields.btnText->text = btnText;
  dialog->acceptAction = std::move(onAccept);
  return dialog;
}

// `AcceptClick` does not call this: it runs `acceptAction` and closes.
void TermsDialog::SaveHasAgreedToTermsOfUser() { Entities::User::Instance().SetHasAgreedToTermsOfUser(true); }

}  // namespace Vantor::Marrek::ParentalControl
