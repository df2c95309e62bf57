#include "videos/grid/Thumbnail.h"

#include "engine/render/Screen.h"

namespace Vantor::Kelvaro::Videos {

void Thumbnail::Fetch(Marrek::Downloaders::DownloadQueue& queue, const std::string& url, const std::string& fileName,
                      Action onReady) {
  Clear();
  const auto arrive = [this, request = request_, fileName, onReady] {
    if (request != request_) return;
    fileName_ = fileName;
    onReady();
  };
  queue.StartDownload({.url = url, .fileName = fileName, .key = fileName, .onFinish = {this, arrive}});
}

void Thumbnail::Clear() {
  ++request_;
  fileName_.clear();
  sprite = {};
}

void Thumbnail::Paint(Painter& painter, Color shade) {
  if (!sprite) {
    const Rect seen = ScreenBounds(Object(), Object().LocalRect()).Intersection({{0, 0}, Screen::Size()});
    if (fileName_.empty() || seen.IsEmpty()) return;
    const FileHelper::Picture picture = FileHelper::GetTextureFromDownloads(fileName_);
    if (!picture) return;
    sprite = Sprite::FromTexture(picture);
  }
  Image::Paint(painter, shade);
}

}  // namespace Vantor::Kelvaro::Videos
