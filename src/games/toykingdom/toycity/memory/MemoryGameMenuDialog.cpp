/*
 * Opens the level menu and passes the chosen level to the scene manager, which deals the new game
 * before the menu begins to close.
 */
#include "games/toykingdom/toycity/memory/MemoryGameMenuDialog.h"

#include "engine/core/Stage.h"
#include "games/toykingdom/toycity/memory/MemoryGameSceneManager.h"

namespace Vantor::Kelvaro::Minigames::MemoryGame {

void MemoryGameMenuDialog::ShowWithCloseButtonActive(bool showCloseButton, Ref<MemoryGameSceneManager> sceneManager) {
  const Node node = Instantiate(TEMPLATE);
  node.SetActive(true);
  const Ref<MemoryGameMenuDialog> dialog = node.Get<MemoryGameMenuDialog>();
  if (dialog->closeButton) dialog->closeButton.SetActive(showCloseButton);
  dialog->sceneManager = sceneManager;
}

void MemoryGameMenuDialog::Start(int level) {
  // A second press during the exit would deal again.
  if (IsClosing()) return;
  if (sceneManager) sceneManager->StartGame(level);
  AnimateDialogExitV2();
}

}  // namespace Vantor::Kelvaro::Minigames::MemoryGame
