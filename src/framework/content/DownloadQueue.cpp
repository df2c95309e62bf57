#include "framework/content/DownloadQueue.h"

#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "engine/storage/Files.h"
#include "framework/storage/FileHelper.h"

namespace Vantor::Marrek::Downloaders {
namespace {

namespace FileHelper = Files::FileHelper;

constexpr float PROGRESS_PERIOD = 0.01f;
constexpr int SERVER_ERROR = 500;

std::string PartialName(const Download& download) { return DownloadQueue::TEMP_PREFIX + download.fileName; }

void DeletePartial(const Download& download) {
  std::error_code ignored;
  std::filesystem::remove(FileHelper::GetFilePathFromDownloads(PartialName(download)), ignored);
}

/// Gives a whole file its name, and answers whether it is there now.
bool MoveIntoPlace(const Download& download) {
  const std::string partial = PartialName(download);
  if (!FileHelper::FileExists(partial)) return false;
  try {
    FileHelper::RenameFileFromDownloads(partial, download.fileName);
    return true;
  } catch (const std::filesystem::filesystem_error& failure) {
    Log::Warning("The download {} cannot be kept: {}", download.fileName, failure.code().message());
    DeletePartial(download);
    return false;
  }
}

}  // namespace

MarrekFileDownloader& MarrekFileDownloader::Instance() {
  return Service<MarrekFileDownloader>("@MarrekFileDownloader");
}

MarrekPriorityDownloader& MarrekPriorityDownloader::Instance() {
  return Service<MarrekPriorityDownloader>("@MarrekPriorityDownloader");
}

void DownloadQueue::StartDownload(Download download) {
  if (!Engine::Files::IsPlainName(download.fileName)) {
    Log::Warning("A download is refused: \"{}\" is not a plain file name", download.fileName);
    download.onError();
  } else if (!download.shouldRedownload && FileHelper::FileExists(download.fileName)) {
    download.onFinish();
  } else {
    queue_.push_back(std::move(download));
  }
}

void DownloadQueue::CancelDownload(const std::string& key) {
  const auto found = std::ranges::find(queue_, key, &Download::key);
  if (found == queue_.end()) return;
  if (found == queue_.begin()) StopTransfer();
  const Download download = std::move(*found);
  queue_.erase(found);
  ReportCancelled(download);
}

void DownloadQueue::CancelAllDownloads() {
  StopTransfer();
  for (const Download& download : std::exchange(queue_, {})) ReportCancelled(download);
}

std::optional<Download> DownloadQueue::GetDownload(const std::string& key) const {
  const auto found = std::ranges::find(queue_.rbegin(), queue_.rend(), key, &Download::key);
  return found == queue_.rend() ? std::nullopt : std::optional(*found);
}

void DownloadQueue::OnFixedStep() {
  // Both queues would write the same partial file, so the later one waits.
  if (transfer_ || queue_.empty() || IsBeingFetched(queue_.front().fileName)) return;
  const Download& download = queue_.front();
  transfer_ = Http::Send({.url = download.url, .file = FileHelper::GetFilePathFromDownloads(PartialName(download))},
                         {this, &DownloadQueue::OnAnswer});
  StartRoutine(ReportProgress(transfer_));
}

bool DownloadQueue::IsBeingFetched(const std::string& fileName) {
  return std::ranges::any_of(Live(), [&](const DownloadQueue* queue) {
    return queue->transfer_ && queue->queue_.front().fileName == fileName;
  });
}

void DownloadQueue::StopTransfer() {
  if (transfer_) std::exchange(transfer_, {})->Cancel();
}

void DownloadQueue::ReportCancelled(const Download& download) {
  // An earlier run may have left one behind.
  if (!IsBeingFetched(download.fileName)) DeletePartial(download);
  download.onCancel();
}

Routine DownloadQueue::ReportProgress(Ref<Http::Transfer> transfer) {
  while (transfer) {
    queue_.front().onProgress(transfer->Progress());
    co_await Seconds(PROGRESS_PERIOD);
  }
}

void DownloadQueue::OnAnswer(const Http::Response& response) {
  const Download download = std::move(queue_.front());
  queue_.pop_front();
  if (response.Ok() && MoveIntoPlace(download)) {
    download.onFinish();
  } else if (reportsServerErrors_ && response.status == SERVER_ERROR && download.onServerError) {
    download.onServerError();
  } else {
    download.onError();
  }
}

}  // namespace Vantor::Marrek::Downloaders
