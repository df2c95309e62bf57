#pragma once

#include "engine/ui/Image.h"
#include "framework/content/DownloadQueue.h"
#include "videos/Videos.h"

namespace Vantor::Kelvaro::Videos {

/// A picture from the content server, kept as a file for good. A grid has dozens and shows a few, so the file is
/// decoded only when the picture comes into view, of all the pictures that do one a frame, and off the app's thread,
/// which a photo would stall.
class Thumbnail : public Image {
 public:
  /// `onReady` runs when the file is there, at once if it is already; never if the download fails, or if another
  /// `Fetch` or a `Clear` comes first.
  void Fetch(Marrek::Downloaders::DownloadQueue& queue, const std::string& url, const std::string& fileName,
             Action onReady);
  void Fetch(Marrek::Downloaders::DownloadQueue& queue, const Video& video, Action onReady) {
    Fetch(queue, video.thumb(), video.ThumbFileName(), std::move(onReady));
  }
  void Clear();
  /// Empty until it is ready.
  const std::string& FileName() const { return fileName_; }

  void Paint(Painter& painter, Color shade) override;

 protected:
  void OnLateUpdate() override;

 private:
  /// The number of the only request whose answer still counts.
  int request_ = 0;
  std::string fileName_;
  /// Not tried again until the next `Fetch`.
  bool unreadable_ = false;
  bool reading_ = false;
};

}  // namespace Vantor::Kelvaro::Videos
