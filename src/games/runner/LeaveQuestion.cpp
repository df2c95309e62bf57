/*
 * Asks whether to leave a game and carries the leaving out. AskToLeave opens the red alert, then
 * changes the look and order of its two answers, and hands back the dialog so that a caller can
 * tell whether it is still up. LeaveGame does not ask anything itself, so it can be given as the
 * `onLeave` of the question.
 */
#include "games/runner/LeaveQuestion.h"

#include "app/tables/Scenes.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/kit/VNButton.h"

namespace Vantor::Kelvaro::Runner {
namespace {

using Application::SlimeUI::ColoredColorEnum;
using Application::SlimeUI::VNButton;
using namespace Marrek::BaseUI;

void Dress(VNButton& button, ColoredColorEnum color, const char* icon) {
  button.buttonColor = color;
  button.iconName = icon;
  button.ResetLayout();
}

}  // namespace

Ref<AlertDialog> AskToLeave(const std::string& title, const std::string& message, Action onLeave) {
  const Ref<AlertDialog> alert =
      AlertDialog::ShowRed(title, message, "Ficar", {}, "Sair", std::move(onLeave), DialogType::ConfirmCancel);
  const AlertDialog::AlertDialogComponents& parts = alert->dialogComponents;
  Dress(*parts.positiveButton, ColoredColorEnum::purple_3_alt, "close");
  Dress(*parts.negativeButton, ColoredColorEnum::pink_3, "check");
  // The answer that stays becomes its parent's first child, ahead of the one that leaves.
  parts.positiveButton->Object().SetSiblingIndex(0);
  return alert;
}

void LeaveGame() {
  namespace Navigator = Marrek::Navigation::Navigator;
  // Stands before the branch, so that both ways out are silent.
  Marrek::Sound::SoundManager::Instance().KillAllSounds();
  if (Navigator::ShouldReturnToMetaverse) {
    Navigator::NavigateThroughMetaverse(Scenes::METAVERSE_GAMEROOM, true, false);
  } else {
    Navigator::NavigateBackWithTransition();
  }
}

}  // namespace Vantor::Kelvaro::Runner
