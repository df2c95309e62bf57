/*
 * Shared behaviour of the win dialogs for the puzzle and memory games. Each Show instantiates its
 * own template and hands three actions to Keep, which stores them and plays the win sound. The
 * button handlers all go through Press, which lets a single press through, plays a sound, runs the
 * stored action and starts the exit animation.
 */
#include "games/toykingdom/toycity/WinDialogs.h"

#include "engine/core/Stage.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Kelvaro::Minigames {

using Marrek::Sound::SoundManager;

namespace ToyCity {

void WinDialog::OnWake() {
  BaseDialog::OnWake();
  if (!particlesOverlay) return;
  // The base sets its entry time only when it starts, so the overlay is at full strength from the first frame on.
  const Color color = particlesOverlay->color;
  // The colour is captured before the fade, so each step changes only the alpha of the original
  // tint.
  Tween::Value(this, 0, 1, animTime, [this, color](float alpha) {
    if (particlesOverlay) particlesOverlay->color = color.WithAlpha(alpha);
  });
}

// The actions are taken by value and moved into members, because they must last until a button is
// pressed, long after Show has returned.
void WinDialog::Keep(Action home, Action playAgain, Action playContinue) {
  home_ = std::move(home);
  playAgain_ = std::move(playAgain);
  continue_ = std::move(playContinue);
  SoundManager::Instance().PlaySound("winGameClip", winGameClip);
}

void WinDialog::OnHomeButtonPressed() { Press(false, home_); }
void WinDialog::OnPlayAgainButtonPressed() { Press(true, playAgain_); }
void WinDialog::OnContinueButtonPressed() { Press(true, continue_); }

void WinDialog::Press(bool click, const Action& action) {
  // The exchange reads and clears the flag in one step: the first press gets true and goes on,
  // while a second one, on whichever button, gets false and leaves before any sound or action.
  if (!std::exchange(isInteractable, false)) return;
  if (click) {
    SoundManager::Instance().PlaySound("buttonClickAudio", buttonClickAudio);
  } else {
    PlayHomeSound();
  }
  action();
  AnimateDialogExitV2();
}

}  // namespace ToyCity

void PuzzleGame::PuzzleWinDialog::Show(Action homeButtonAction, Action playAgainButtonAction,
                                       Action playNextButtonAction) {
  Instantiate(TEMPLATE).Get<PuzzleWinDialog>()->Keep(std::move(homeButtonAction), std::move(playAgainButtonAction),
                                                     std::move(playNextButtonAction));
}

void MemoryGame::MemoryGameWinDialog::Show(Action onHomeButtonPressedAction, Action onPlayAgainButtonPressedAction,
                                           Action onContinueButtonPressedAction) {
  Instantiate(TEMPLATE).Get<MemoryGameWinDialog>()->Keep(std::move(onHomeButtonPressedAction),
                                                         std::move(onPlayAgainButtonPressedAction),
                                                         std::move(onContinueButtonPressedAction));
}

// Press reaches this through the home button alone, since the other two pass true for the click.
void MemoryGame::MemoryGameWinDialog::PlayHomeSound() { SoundManager::Instance().PlaySound("backAudio", backAudio); }

}  // namespace Vantor::Kelvaro::Minigames
