#include "videos/favorites/VideoDownloader.h"

#include <map>

#include "engine/core/Stage.h"

namespace Vantor::Kelvaro::Videos {
namespace {

using Marrek::Downloaders::Download;

std::map<std::string, Action> downloadRebindDictionary;

void Bind(Download& download, const VideoDownloader::Handlers& handlers) {
  download.onProgress = handlers.onProgress;
  download.onFinish = handlers.onFinish;
  download.onError = handlers.onError;
  download.onCancel = handlers.onCancel;
}

}  // namespace

VideoDownloader& VideoDownloader::Instance() { return Service<VideoDownloader>("@VideoDownloader"); }

bool VideoDownloader::IsDownloaded(const Video& video) { return FileHelper::FileExists(video.FileName()); }

void VideoDownloader::StartDownload(const Video& video, const Handlers& handlers) {
  Download download{.url = video.durl(), .fileName = video.FileName(), .key = KeyOf(video)};
  Bind(download, handlers);
  DownloadQueue::StartDownload(std::move(download));
}

void VideoDownloader::RebindDownload(const Video& video, const Action& onBind, const Handlers& handlers) {
  handlers.onCancel();
  bool queued = false;
  for (Download& download : Queued()) {
    if (download.url != video.durl()) continue;
    Bind(download, handlers);
    queued = true;
  }
  if (queued) onBind();
}

void DownloadBinder::RegisterVideoForRebind(const std::string& key, Action onRebind) {
  downloadRebindDictionary[key] = std::move(onRebind);
}

void DownloadBinder::UnRegisterVideoForRebind(const std::string& key) { downloadRebindDictionary.erase(key); }

void DownloadBinder::RebindAll() {
  for (const auto& [key, onRebind] : std::map(downloadRebindDictionary)) onRebind();
}

}  // namespace Vantor::Kelvaro::Videos
