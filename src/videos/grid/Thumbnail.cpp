/*
 * Downloads a picture's file, has it decoded once the picture is on screen, and paints it when
 * there is a sprite. `Fetch` hands the download to the queue and `OnLateUpdate` later starts the
 * read. Both callbacks compare the request number they captured with the current one, so an answer
 * to an earlier request changes nothing.
 */
#include "videos/grid/Thumbnail.h"

#include "engine/core/Time.h"
#include "engine/render/PictureReader.h"
#include "engine/render/Screen.h"

namespace Vantor::Kelvaro::Videos {

void Thumbnail::Fetch(Marrek::Downloaders::DownloadQueue& queue, const std::string& url, const std::string& fileName,
                      Action onReady) {
  // Has to come before the capture below, since it raises the number that `arrive` must match.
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
  unreadable_ = false;
  reading_ = false;
  sprite = {};
}

void Thumbnail::OnLateUpdate() {
  // A grid that fills at once would upload all of its pictures in one frame, and stall it. A picture a frame comes
  // quickly enough.
  static int64_t lastRead = -1;
  if (sprite || fileName_.empty() || unreadable_ || reading_ || lastRead == Time::FrameCount()) return;
  if (ScreenBounds(Object(), Object().LocalRect()).Intersection({{0, 0}, Screen::Size()}).IsEmpty()) return;
  // `lastRead` is shared by all thumbnails, and the frame counts as used even if the file turns
  // out to be missing.
  lastRead = Time::FrameCount();
  if (!FileHelper::FileExists(fileName_)) {
    unreadable_ = true;
    return;
  }
  reading_ = true;
  const auto show = [this, request = request_](std::shared_ptr<Texture> picture) {
    if (request != request_) return;
    reading_ = false;
    unreadable_ = !picture;
    if (picture) sprite = Sprite::FromTexture(std::move(picture));
  };
  PictureReader::Read(FileHelper::GetFilePathFromDownloads(fileName_), {this, show});
}

void Thumbnail::Paint(Painter& painter, Color shade) {
  if (sprite) Image::Paint(painter, shade);
}

}  // namespace Vantor::Kelvaro::Videos
