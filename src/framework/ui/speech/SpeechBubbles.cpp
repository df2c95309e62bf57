#include "framework/ui/speech/SpeechBubbles.h"

#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Marrek::Speech::Scripts {

using Sound::SoundManager;

void SpeechBubble::DisplaySpeech(const SpeechAsset& speech, Action onFinish) {
  if (!isActive_) return Show(speech, onFinish);
  HideSpeech({this, [this, speech] { Show(speech, std::exchange(onSpeechFinished_, {})); }});
  // Reported by a hide that comes before the speech has shown, too.
  onSpeechFinished_ = onFinish;
}

void SpeechBubble::Show(const SpeechAsset& speech, Action onFinish) {
  currentSpeech_ = speech;
  onSpeechFinished_ = onFinish;
  isActive_ = true;

  faceEmote->sprite = speech.emoteSprite;
  faceEmote->Object().SetActive(static_cast<bool>(speech.emoteSprite));
  narrationButtonGO.SetActive(static_cast<bool>(speech.narrationClip));
  Narrate();
  Fade(true, [this] { textRevealer->Reveal(currentSpeech_.messageText, {this, &SpeechBubble::ReportFinish}); });
}

void SpeechBubble::HideSpeech(Action onHide) {
  if (!isActive_) return;
  ReportFinish();
  SoundManager::Instance().StopSound(currentSpeech_.id);
  Fade(false, [this, onHide] {
    onHide();
    textRevealer->Clear();
  });
}

void SpeechBubble::OnNarrationButtonClick() {
  if (SoundManager::Instance().IsPlaying(currentSpeech_.id)) {
    SoundManager::Instance().StopSound(currentSpeech_.id);
  } else {
    Narrate();
  }
}

void SpeechBubble::Fade(bool shown, std::function<void()> then) {
  canvasGroup->blocksPointer = shown;  // The button of a bubble that cannot be seen must not take taps.
  // Only the latest fade goes on: a speech that waited for the last one to fade out is dropped when it is hidden too.
  const int fade = ++fades_;
  Tween::Alpha(canvasGroup, shown ? 1 : 0, FadeTime).OnComplete({this, [this, fade, then] {
                                                                   if (fade == fades_) then();
                                                                 }});
}

void SpeechBubble::Narrate() {
  SoundManager::Instance().PlaySound(currentSpeech_.id, currentSpeech_.narrationClip, SoundManager::narration);
}

void SpeechBubble::ReportFinish() { std::exchange(onSpeechFinished_, {})(); }

void SpeechController::DisplaySpeech(const SpeechAsset& speech, Action onClose, Action onTextFinish) {
  onSpeechClose_ = onClose;
  SetIsActive(true);
  inputBarrierTop.SetActive(true);
  currentSpeech = speech;
  const bool below = speech.bubblePosition == SpeechAsset::BubblePosition::Bottom;
  (below ? bubbleBottom : bubbleTop)->DisplaySpeech(speech, onTextFinish);
}

void SpeechController::HideSpeech() {
  onSpeechClose_();
  bubbleTop->HideSpeech();
  bubbleBottom->HideSpeech();
  inputBarrierTop.SetActive(false);
  SetIsActive(false);
}

}  // namespace Vantor::Marrek::Speech::Scripts
