#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "videos/favorites/VideoDownloader.h"
#include "videos/grid/Thumbnail.h"

namespace Vantor::Kelvaro::Videos {

/// One favourite: it plays, downloads and removes its episode.
class FavoriteContentElement : public Component {
 public:
  void Init(const Video& episode, Action click, Action onDeleted);
  void ClickHandler() { clickAction(); }
  /// Forgets the favourite with its download, and drops the cell off the screen.
  void OnDeleteClick();
  void OnDownloadClick();
  void SetDownloadIcon();

  Ref<Thumbnail> thumb;
  Ref<Label> titleTM;
  Node spinnerObject;
  Ref<Slider> downloadProgressSlider;
  Node downloadButton, content, iconDownload, iconDownloadDone;

 private:
  VideoDownloader::Handlers DownloadHandlers();
  void ShowDownloading();
  void ShowIdle();

  Action clickAction, deleteAction;
  Video video;
  bool isDownloaded = false, isDownloading = false;
};

}  // namespace Vantor::Kelvaro::Videos
