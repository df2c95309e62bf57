// A character talks in one balloon, which a scene gets from a template:
//
//   Instantiate(SpeechController::TEMPLATE);
//   SpeechController::DisplaySpeech({"Procure a chave!", clip, face}, {this, &Room::Begin});
#pragma once

#include "framework/ui/animation/FadeAnimations.h"
#include "framework/ui/speech/AudioNarrationButton.h"
#include "framework/ui/speech/SpeechBasics.h"

namespace Vantor::Kelvaro::Application::UI {

/// One thing that a character says. The actions are optional.
struct ScapeSpeech {
  std::string messageText;
  AudioClip narrationClip;
  Sprite emoteSprite;
  Action onSpeechCloseAction, onSpeechOpenAction;
};

/// A typewriter that can also narrate, and type the text that its label was built with.
class TextRevealer : public Marrek::Speech::Typewriter {
 public:
  /// Does not stop a text that is still being typed.
  void Reveal(std::string message);
  void RevealPreset() { Reveal(initialText_); }
  void ResetText() { Erase(); }

  bool hasNarration = false;
  Ref<AudioNarrationButton> audioNarrationBtn;
  bool revealOnStart = false;
  Signal<> onRevealEnd;

 protected:
  void OnStart() override;

 private:
  std::string initialText_;
};

/// Shows speeches in the balloon, and keeps the child's taps from the scene until it has faded out.
class SpeechController : public Marrek::Speech::SpeechHost {
 public:
  static constexpr char TEMPLATE[] = "Speech/SpeechBalloon";
  static inline Ref<SpeechController> Instance;

  static void DisplaySpeech(const ScapeSpeech& speech, Action onClose = {}) { Instance->Show(speech, onClose); }
  /// Acts once for each speech. Its closing actions may display the next one.
  void HideSpeech();
  void Narrate() { narrationButton->Narrate(currentSpeech.narrationClip); }

  Ref<TextRevealer> textRevealer;
  Ref<Image> faceEmote;
  Ref<Marrek::CustomAnimations::MultiFadeInAnimator> fadeInAnim;
  Ref<Marrek::CustomAnimations::MultiFadeOutAnimator> fadeOutAnim;
  Ref<AudioNarrationButton> narrationButton;
  /// The seconds that the balloon takes to fade.
  float revealSpeed = 0;
  Node inputBarrier;
  ScapeSpeech currentSpeech;

 protected:
  void OnWake() override { Instance = this; }

 private:
  void Show(const ScapeSpeech& speech, Action onClose);
  void SetOpen(bool open);

  Action onSpeechClosed_;
  /// A speech is up, and has not been asked to hide.
  bool showing_ = false;
};

}  // namespace Vantor::Kelvaro::Application::UI
