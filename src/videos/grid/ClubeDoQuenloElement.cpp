#include "videos/grid/ClubeDoQuenloElement.h"

#include "videos/favorites/VideoDownloader.h"
#include "videos/player/PlayerCaller.h"

namespace Vantor::Kelvaro::Videos {

void ClubeDoQuenloElement::OnStart() {
  SetLoading(true);
  DownloadJSON();
}

void ClubeDoQuenloElement::DownloadJSON() {
  Fetch(APP_CLUBE_DO_QUENLO, true, {this, &ClubeDoQuenloElement::OnJSONDownloadFinish});
}

void ClubeDoQuenloElement::OnJSONDownloadFinish() {
  std::optional<Content> answer = ReadAnswer(APP_CLUBE_DO_QUENLO);
  if (!answer || answer->videos.empty()) return;
  _content = std::move(*answer);
  _video = _content.videos.front();
  _title->text = _video->title;
  _thumb->Fetch(MarrekPriorityDownloader::Instance(), *_video, {this, [this] { SetLoading(false); }});
}

void ClubeDoQuenloElement::SetLoading(bool loading) {
  _contentGO.SetActive(!loading);
  _spinnerGO.SetActive(loading);
}

void ClubeDoQuenloElement::OnButtonPressed() {
  if (!HandOff::RequireConnection() || !_video) return;
  HandOff::Prepare();
  PlayerCaller::LaunchPlayerFromVideo(_video->id, _content, false);
}

void ClubeDoQuenloElement::OnDestroy() {
  if (_video) DownloadBinder::UnRegisterVideoForRebind("clubedoquenloelement_" + std::to_string(_video->id));
}

}  // namespace Vantor::Kelvaro::Videos
