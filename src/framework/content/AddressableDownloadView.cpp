/*
 * Turns raw download progress into a bar and a percentage that always get the same rescaled value.
 * Hiding only sets the canvas group's alpha to 0, so the object itself is not deactivated.
 */
#include "framework/content/AddressableDownloadView.h"

namespace Vantor::Kelvaro::HubWorld {

void AddressableDownloadBar::OnStart() {
  SetVisible(false);
  SetValue(0);
}

void AddressableDownloadBar::SetVisible(bool visible) {
  if (const Ref<CanvasGroup> group = Object().Get<CanvasGroup>()) group->alpha = visible ? 1 : 0;
}

void AddressableDownloadBar::SetValue(float value) {
  if (const Ref<Slider> slider = Object().Get<Slider>()) slider->SetValue(value);
}

void AddressableDownloadPercentage::OnStart() {
  SetVisible(false);
  SetValue(0);
}

void AddressableDownloadPercentage::SetVisible(bool visible) {
  if (canvasGroup) canvasGroup->alpha = visible ? 1 : 0;
}

void AddressableDownloadPercentage::SetValue(int percent) {
  if (label) label->text = std::to_string(percent) + "%";
}

void AddressableDownloadView::SetActiveDownloadLayout(bool active) {
  downloadBar->SetVisible(active);
  downloadPercentage->SetVisible(active);
}

void AddressableDownloadView::OnDownloadProgress(float progress) {
  // With a first value of 0.4, a later 0.7 is halfway to 1 and shows as 50%. After a 0, the next
  // value above it becomes the new start.
  if (initialProgress_ == 0 || progress == 0) initialProgress_ = progress;
  const float shown = InverseLerp(initialProgress_, 1, progress);
  downloadPercentage->SetValue(static_cast<int>(shown * 100));
  downloadBar->SetValue(shown);
}

}  // namespace Vantor::Kelvaro::HubWorld
