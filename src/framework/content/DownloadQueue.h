// The two queues that fetch files from the content server into the resources folder:
//
//   MarrekFileDownloader::Instance().StartDownload(
//       {.url = video.thumb(), .fileName = video.ThumbFileName(), .key = key, .onFinish = {this, &Cell::ShowThumb}});
#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/http/Http.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::Downloaders {

/// A request. It is fetched even if the owners of its callbacks have gone by then.
struct Download {
  std::string url;
  /// A plain name; any other fails at once.
  std::string fileName;
  /// For cancelling and asking; it need not be unique.
  std::string key;
  /// From 0 to 1.
  Callback<float> onProgress;
  Action onFinish;
  Action onError;
  Action onCancel;
  /// Fetches a file that is there already. The old one stays unless the new one arrives whole.
  bool shouldRedownload = false;
  /// Takes the place of `onError` for status 500, on `MarrekFileDownloader` only.
  Action onServerError;
};

/// Fetches one file at a time, in the order asked, starting on the fixed step. A file gets its name only when it is
/// whole. Nothing is retried, and a transfer that stalls fails like any other.
class DownloadQueue : public Component, public Roster<DownloadQueue> {
 public:
  static constexpr char TEMP_PREFIX[] = "temp_";

  /// If the file is there and need not be fetched again, `onFinish` runs inside this call.
  void StartDownload(Download download);
  /// Cancels the first request with that key, if there is one.
  void CancelDownload(const std::string& key);
  void CancelAllDownloads();

  bool IsInDownloadQueue(const std::string& key) const { return GetDownload(key).has_value(); }
  /// The last request with that key.
  std::optional<Download> GetDownload(const std::string& key) const;

 protected:
  explicit DownloadQueue(bool reportsServerErrors) : reportsServerErrors_(reportsServerErrors) {}
  void OnFixedStep() override;
  /// For changing the callbacks of requests, also of the one being fetched.
  std::deque<Download>& Queued() { return queue_; }

 private:
  static bool IsBeingFetched(const std::string& fileName);
  static void ReportCancelled(const Download& download);
  void StopTransfer();
  Routine ReportProgress(Ref<Http::Transfer> transfer);
  void OnAnswer(const Http::Response& response);

  const bool reportsServerErrors_;
  /// The front one stays here while it is fetched.
  std::deque<Download> queue_;
  Ref<Http::Transfer> transfer_;
};

/// For the category catalogues, the news feed and the grids' thumbnails.
class MarrekFileDownloader : public DownloadQueue {
 public:
  MarrekFileDownloader() : DownloadQueue(true) {}
  static MarrekFileDownloader& Instance();
};

/// For what must not wait behind those: search results, and the thumbnails of results, favourites and the club.
class MarrekPriorityDownloader : public DownloadQueue {
 public:
  MarrekPriorityDownloader() : DownloadQueue(false) {}
  static MarrekPriorityDownloader& Instance();
};

}  // namespace Vantor::Marrek::Downloaders
