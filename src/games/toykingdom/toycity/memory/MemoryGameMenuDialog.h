/*
 * Declares the level menu, whose buttons all lead to Start except the one that only closes it.
 */
#pragma once

#include "framework/ui/dialogs/BaseDialog.h"

namespace Vantor::Kelvaro::Minigames::MemoryGame {

class MemoryGameSceneManager;

/// The choice of a level: four decks, from four cards to twenty-four.
class MemoryGameMenuDialog : public Marrek::BaseUI::BaseDialog {
 public:
  static constexpr char TEMPLATE[] = "Dialogs/MemoryGameMenuDialog";

  static void ShowWithCloseButtonActive(bool showCloseButton, Ref<MemoryGameSceneManager> sceneManager);

  // The numbers index the manager's availableLevels, so they must follow its order, from 0 for
  // very easy to 3 for hard.
  void OnVeryEasyButtonPressed() { Start(0); }
  void OnEasyButtonPressed() { Start(1); }
  void OnNormalButtonPressed() { Start(2); }
  void OnHardButtonPressed() { Start(3); }
  void OnCloseButtonPressed() { AnimateDialogExitV2(); }

  Node closeButton;
  Ref<MemoryGameSceneManager> sceneManager;

 private:
  void Start(int level);
};

}  // namespace Vantor::Kelvaro::Minigames::MemoryGame
