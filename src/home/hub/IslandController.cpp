/*
 * Keeps an island's label and download button in step with its state. On waking, an island with
 * content to fetch asks whether it is there already, and OnChecked stores the answer.
 * DownloadAssets then hides the label for as long as the download runs, and OnDownloadEnded brings
 * it back, whether the download succeeded or not.
 */
#include "home/hub/IslandController.h"

#include "app/tables/AlertTemplates.h"
#include "framework/content/AddressablesDownloadManager.h"
#include "framework/platform/DeviceInfo.h"

namespace Vantor::Kelvaro::HubWorld {

namespace Downloads = Marrek::Addressables::AddressablesDownloadManager;

void LabelTag::FadeTo(float alpha, bool byPassAnimations) {
  // An older fade has to stop first, or it would go on pulling the alpha towards its own target.
  fade_.Cancel();
  const Node tag = Object();
  // Holds copies of the node and the alpha, since it may run after this call has returned.
  const auto settle = [tag, alpha] {
    tag.Get<CanvasGroup>()->alpha = alpha;
    tag.SetActive(alpha > 0);
  };
  // A tag that is hidden already must not flash up in order to fade out.
  if (byPassAnimations || (alpha == 0 && !tag.IsActiveSelf())) return settle();
  fade_ = Tween::Alpha(tag.SetActive(true), alpha, FadeTime).Ease(Ease::OutSine).OnComplete({this, settle});
}

void IslandController::OnWake() {
  if (!anchor) anchor = Object().GetInChildren<SnapAnchor>();
  if (!NeedsDownload()) return;
  _addressableDownloadView->SetActiveInfiniteLoading(true);
  Downloads::IsLabelDownloadedAsync(_label, {this, &IslandController::OnChecked});
}

void IslandController::OnChecked(bool downloaded) {
  _isDownloaded = downloaded;
  // Must be set before SetDownloadButton, which does nothing until the check has answered.
  _checkedISDownloaded = true;
  SetDownloadButton(!downloaded);
  _addressableDownloadView->SetActiveInfiniteLoading(false);
}

void IslandController::DownloadAssets() {
  // Comes before the flag is set, so that an attempt without a connection does not block the next
  // one.
  if (!Marrek::Devices::DeviceInfo::isOnline()) return AlertTemplates::DisplayConnectionError();
  if (std::exchange(_isDownloading, true)) return;

  HideLabel(true);
  if (_isCurrentIsland) _addressableDownloadView->SetActiveDownloadLayout(true);
  const Action onSucceeded(this, [this] { _isDownloaded = true; });
  StartRoutine(
      Downloads::DownloadAssetsAsync(_label, {this, &IslandController::OnDownloadEnded}, onSucceeded, {},
                                     {_addressableDownloadView, &AddressableDownloadView::OnDownloadProgress}));
}

void IslandController::OnDownloadEnded() {
  // Cleared first, because ShowLabel returns at once while a download is running.
  _isDownloading = false;
  ShowLabel(false);  // After a failure, this brings the download button back.
  _addressableDownloadView->SetActiveDownloadLayout(false);
}

void IslandController::ShowLabel(bool byPassAnimations) {
  if (!_isCurrentIsland || _isDownloading) return;
  if (labelTag) labelTag->Show(byPassAnimations);
  SetDownloadButton(!_isDownloaded);
}

void IslandController::HideLabel(bool byPassAnimations) {
  if (labelTag) labelTag->Hide(byPassAnimations);
  SetDownloadButton(false);
}

void IslandController::SetDownloadButton(bool visible) {
  // Only the island in front can show the button, whatever the caller asks for.
  if (IsAddressable && _checkedISDownloaded)
    _addressableDownloadView->SetActiveDownloadButton(visible && _isCurrentIsland);
}

}  // namespace Vantor::Kelvaro::HubWorld
