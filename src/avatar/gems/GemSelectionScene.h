#pragma once

#include "engine/ui/Canvas.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Avatar {

class GemSelector;

/// The root of the screen on which a gem is chosen: the last step of onboarding, or a modal screen over the carousel.
class GemSelectionScene : public Component {
 public:
  static constexpr char TEMPLATE[] = "GemSelection";
  /// The result of closing without a choice.
  static constexpr int NO_GEM = -1;

  /// The one that started last.
  static inline Ref<GemSelectionScene> Instance;

  /// Opens the modal screen. `callback` gets the gem's index, or `NO_GEM`, as the screen begins to fade.
  static void Show(Callback<int> callback, int startGemIndex);

  void OnSelectGem(int index);
  void Close() { OnSelectGem(NO_GEM); }
  void FadeIn(Action onComplete = {});
  /// Runs `callback` at once, and destroys the screen when it has faded.
  void FadeOut(const Action& callback);

  bool isModal = false;
  std::vector<Ref<CanvasGroup>> groups;
  Node refCloseCanvas;
  Ref<GemSelector> gemSelector;

 private:
  void OnStart() override;

  Callback<int> callback_;
};

/// Clears the onboarding screen of its controls, for the presentation of the chosen gem.
class FadeObjectsTrigger : public Component {
 public:
  static inline Ref<FadeObjectsTrigger> Instance;

  void Fade(Action onComplete);

  std::vector<Ref<CanvasGroup>> groups;

 private:
  void OnWake() override { Instance = this; }
};

}  // namespace Vantor::Kelvaro::Avatar
