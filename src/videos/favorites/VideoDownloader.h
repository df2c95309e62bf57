#pragma once

#include "framework/content/DownloadQueue.h"
#include "videos/Videos.h"

namespace Vantor::Kelvaro::Videos {

/// Fetches episodes for watching offline, one at a time. A download outlives the cell that asked for it, and reports to
/// whichever cell bound itself to it last.
class VideoDownloader : public Marrek::Downloaders::DownloadQueue {
 public:
  struct Handlers {
    Callback<float> onProgress;
    Action onFinish, onError, onCancel;
  };

  VideoDownloader() : DownloadQueue(false) {}
  static VideoDownloader& Instance();
  /// For `CancelDownload`, `IsInDownloadQueue` and `GetDownload`.
  static std::string KeyOf(const Video& video) { return Video::FILE_PREFIX + std::to_string(video.id); }
  static bool IsDownloaded(const Video& video);

  /// If the episode is there already, `onFinish` runs inside this call.
  void StartDownload(const Video& video, const Handlers& handlers);
  /// Runs `onCancel`, so that a new cell starts idle; then, if the episode is queued, `onBind`, and hands it over.
  void RebindDownload(const Video& video, const Action& onBind, const Handlers& handlers);
};

/// Lets a screen ask its cells to bind themselves to their downloads again.
namespace DownloadBinder {

void RegisterVideoForRebind(const std::string& key, Action onRebind);
void UnRegisterVideoForRebind(const std::string& key);
void RebindAll();

}  // namespace DownloadBinder
}  // namespace Vantor::Kelvaro::Videos
