#pragma once

#include "engine/ui/Image.h"
#include "framework/ui/dialogs/BaseDialog.h"

namespace Vantor::Kelvaro::Minigames {

namespace ToyCity {

/// The win dialog of the toy city's games: home, play again and continue, each once.
class WinDialog : public Marrek::BaseUI::BaseDialog {
 public:
  void OnHomeButtonPressed();
  void OnPlayAgainButtonPressed();
  void OnContinueButtonPressed();
  /// A hook for the template's animation.
  void OnPlayAgainAnimationFinish() {}

  AudioClip winGameClip, buttonClickAudio;
  Ref<Image> particlesOverlay;
  bool isInteractable = true;

 protected:
  void OnWake() override;
  void Keep(Action home, Action playAgain, Action playContinue);
  /// The home button's own sound, if it has one.
  virtual void PlayHomeSound() {}

 private:
  void Press(bool click, const Action& action);

  Action home_, playAgain_, continue_;
};

}  // namespace ToyCity

namespace PuzzleGame {

class PuzzleWinDialog : public ToyCity::WinDialog {
 public:
  static constexpr char TEMPLATE[] = "Dialogs/PuzzleWinDialog";
  static void Show(Action homeButtonAction, Action playAgainButtonAction, Action playNextButtonAction);
};

}  // namespace PuzzleGame

namespace MemoryGame {

class MemoryGameWinDialog : public ToyCity::WinDialog {
 public:
  static constexpr char TEMPLATE[] = "Dialogs/MemoryGameWinDialog";
  static void Show(Action onHomeButtonPressedAction, Action onPlayAgainButtonPressedAction,
                   Action onContinueButtonPressedAction);

  AudioClip backAudio;

 protected:
  void PlayHomeSound() override;
};

}  // namespace MemoryGame
}  // namespace Vantor::Kelvaro::Minigames
