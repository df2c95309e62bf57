// Characters talk in a bubble at the top or the bottom of the screen. A scene gets the pair from a template:
//
//   Instantiate(SpeechController::TEMPLATE);
//   SpeechController::Instance->DisplaySpeech(hello, {this, &Tutorial::Next});
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Image.h"
#include "framework/ui/speech/SpeechBasics.h"

namespace Vantor::Marrek::Speech::Scripts {

/// One thing that a character says. The clip and the face are optional.
struct SpeechAsset {
  enum class BubblePosition { Top, Bottom };

  /// Also the sound key of its narration.
  std::string id;
  std::string messageText;
  AudioClip narrationClip;
  Sprite emoteSprite;
  BubblePosition bubblePosition = BubblePosition::Top;
};

/// A bubble's typewriter. A new text replaces the one that is being typed.
class TextRevealer : public Typewriter {
 public:
  void Reveal(std::string message, Action onFinish = {}) {
    Clear();
    Type(std::move(message), onFinish);
  }
  void Clear() { Erase(); }
};

/// Fades in, types its text and narrates it. Once used it counts as active for good, so every later speech begins with
/// a fade-out.
class SpeechBubble : public Component {
 public:
  static constexpr float FadeTime = 0.5f;

  /// `onFinish` runs once: when the text is complete, or when the speech is hidden before that.
  void DisplaySpeech(const SpeechAsset& speech, Action onFinish = {});
  void HideSpeech(Action onHide = {});
  /// Stops the narration, or plays it again.
  void OnNarrationButtonClick();

  Ref<TextRevealer> textRevealer;
  Ref<Image> faceEmote;
  Node narrationButtonGO;
  Ref<CanvasGroup> canvasGroup;

 private:
  void Show(const SpeechAsset& speech, Action onFinish);
  void Fade(bool shown, std::function<void()> then);
  void Narrate();
  void ReportFinish();

  SpeechAsset currentSpeech_;
  Action onSpeechFinished_;
  bool isActive_ = false;
  int fades_ = 0;
};

/// Sends each speech to its bubble, and keeps the child's taps from the scene meanwhile.
class SpeechController : public SpeechHost {
 public:
  static constexpr char TEMPLATE[] = "Speech/SpeechBubbles";
  static inline Ref<SpeechController> Instance;

  void DisplaySpeech(const SpeechAsset& speech, Action onClose = {}, Action onTextFinish = {});
  void HideSpeech();

  Node inputBarrierTop;
  Ref<SpeechBubble> bubbleTop, bubbleBottom;
  SpeechAsset currentSpeech;

 protected:
  void OnWake() override { Instance = this; }

 private:
  Action onSpeechClose_;
};

}  // namespace Vantor::Marrek::Speech::Scripts
