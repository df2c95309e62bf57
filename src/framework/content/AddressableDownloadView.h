// The widgets that show a label's download on an island or an arcade machine.
#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::HubWorld {

/// A progress bar, which starts hidden and empty. It works the canvas group and the slider of its own object.
class AddressableDownloadBar : public Component {
 public:
  void SetVisible(bool visible);
  /// From 0 to 1.
  void SetValue(float value);

 protected:
  void OnStart() override;
};

/// The progress in figures, which starts hidden and at "0%".
class AddressableDownloadPercentage : public Component {
 public:
  void SetVisible(bool visible);
  void SetValue(int percent);

  Ref<CanvasGroup> canvasGroup;
  Ref<Label> label;

 protected:
  void OnStart() override;
};

/// A download button, an endless spinner, a bar and a percentage. Its owner chooses which of them show.
class AddressableDownloadView : public Component {
 public:
  void SetActiveDownloadButton(bool active) { downloadButton.SetActive(active); }
  void SetActiveInfiniteLoading(bool active) { inifiniteLoading.SetActive(active); }
  void SetActiveDownloadLayout(bool active);
  /// Raw progress need not begin at 0, so it is shown as the way from the first value seen. A 0 begins a new download.
  void OnDownloadProgress(float progress);

  Node downloadButton;
  Node inifiniteLoading;
  Ref<AddressableDownloadPercentage> downloadPercentage;
  Ref<AddressableDownloadBar> downloadBar;

 private:
  float initialProgress_ = 0;
};

}  // namespace Vantor::Kelvaro::HubWorld
