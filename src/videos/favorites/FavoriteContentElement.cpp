#include "videos/favorites/FavoriteContentElement.h"

#include "app/tables/AlertTemplates.h"
#include "engine/tween/Tween.h"
#include "framework/content/PlayerFiles.h"

namespace Vantor::Kelvaro::Videos {
namespace {

constexpr float SHRUNK_WIDTH = 0.8f, SHRINK_TIME = 0.1f;
constexpr float DROP = 2304, DROP_TIME = 0.3f;

}  // namespace

void FavoriteContentElement::Init(const Video& episode, Action click, Action onDeleted) {
  video = episode;
  thumb->Fetch(MarrekPriorityDownloader::Instance(), video, {this, [this] { Destroy(spinnerObject); }});
  titleTM->text = video.title;
  clickAction = std::move(click);
  deleteAction = std::move(onDeleted);
  isDownloaded = VideoDownloader::IsDownloaded(video);
  VideoDownloader::Instance().RebindDownload(video, {this, &FavoriteContentElement::ShowDownloading},
                                             DownloadHandlers());
}

void FavoriteContentElement::OnDeleteClick() {
  content.GetOrAdd<CanvasGroup>().interactable = false;
  Marrek::Entities::NativeFavorites::RemoveVideo(video.id);
  VideoDownloader::Instance().CancelDownload(VideoDownloader::KeyOf(video));
  if (VideoDownloader::IsDownloaded(video)) FileHelper::DeleteFileFromDownloads(video.FileName());

  Tween::ScaleX(content, SHRUNK_WIDTH, SHRINK_TIME);
  Tween::MoveY(content, content.Position().y - DROP, DROP_TIME).OnComplete({this, [this] {
                                                                              Destroy(Object());
                                                                              deleteAction();
                                                                            }});
}

void FavoriteContentElement::OnDownloadClick() {
  if (!DeviceInfo::hasStorageForVideoDownload()) return AlertTemplates::DisplayStorageError();
  if (isDownloaded || isDownloading) return;
  ShowDownloading();
  VideoDownloader::Instance().StartDownload(video, DownloadHandlers());
}

void FavoriteContentElement::SetDownloadIcon() {
  downloadButton.SetActive(true);
  iconDownload.SetActive(!isDownloaded);
  iconDownloadDone.SetActive(isDownloaded);
}

VideoDownloader::Handlers FavoriteContentElement::DownloadHandlers() {
  const auto finish = [this] {
    isDownloaded = true;
    ShowIdle();
  };
  return {.onProgress = {this, [this](float progress) { downloadProgressSlider->SetValue(progress); }},
          .onFinish = {this, finish},
          .onError = {this, &FavoriteContentElement::ShowIdle},
          .onCancel = {this, &FavoriteContentElement::ShowIdle}};
}

void FavoriteContentElement::ShowDownloading() {
  isDownloading = true;
  downloadProgressSlider->Object().SetActive(true);
  downloadButton.SetActive(false);
}

void FavoriteContentElement::ShowIdle() {
  isDownloading = false;
  downloadProgressSlider->Object().SetActive(false);
  downloadProgressSlider->SetValue(0);
  SetDownloadIcon();
}

}  // namespace Vantor::Kelvaro::Videos
