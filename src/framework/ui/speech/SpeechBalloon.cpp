/*
 * Runs a speech from fade in, through typing and narration, to fade out and the closing actions.
 * `Show` opens the balloon and `HideSpeech` takes it down.
 */
#include "framework/ui/speech/SpeechBalloon.h"

namespace Vantor::Kelvaro::Application::UI {

void TextRevealer::OnStart() {
  // Blanks the label until something is revealed, and keeps its text for `RevealPreset`.
  initialText_ = std::exchange(text->text, {});
  if (revealOnStart) RevealPreset();
}

void TextRevealer::Reveal(std::string message) {
  if (hasNarration && audioNarrationBtn) audioNarrationBtn->Narrate();
  Type(std::move(message), {this, [this] { onRevealEnd.Emit(); }});
}

void SpeechController::Show(const ScapeSpeech& speech, Action onClose) {
  onSpeechClosed_ = onClose;
  showing_ = true;
  SetOpen(true);
  faceEmote->sprite = speech.emoteSprite;
  faceEmote->SetEnabled(static_cast<bool>(speech.emoteSprite));
  fadeInAnim->AnimateWithAction(revealSpeed,
                                {this, [this, message = speech.messageText] { textRevealer->Reveal(message); }});
  // Set before `Narrate`, which takes its clip from here.
  currentSpeech = speech;
  speech.onSpeechOpenAction();
  Narrate();
}

void SpeechController::HideSpeech() {
  if (!std::exchange(showing_, false)) return;
  AudioNarrationButton::StopNarration();

  // The actions are taken now, since the next speech brings its own.
  const auto finish = [this, closeAction = currentSpeech.onSpeechCloseAction,
                       onClosed = std::exchange(onSpeechClosed_, {})] {
    // Another speech may have been shown during the fade, and then the balloon and barrier stay.
    if (!showing_) SetOpen(false);
    // Cleared before the closing actions, as those may display the next speech.
    textRevealer->ResetText();
    closeAction();
    onClosed();
  };
  fadeOutAnim->AnimateWithAction(revealSpeed, {this, finish});
}

void SpeechController::SetOpen(bool open) {
  SetIsActive(open);
  inputBarrier.SetActive(open);
}

}  // namespace Vantor::Kelvaro::Application::UI
