#include "videos/grid/GridElement.h"

#include "engine/core/Clock.h"
#include "videos/favorites/VideoDownloader.h"
#include "videos/grid/VideoGridController.h"
#include "videos/player/PlayerCaller.h"

namespace Vantor::Kelvaro::Videos {
namespace {

constexpr double NEW_FOR_DAYS = 3;
constexpr double DAY_IN_MILLISECONDS = 24 * 60 * 60 * 1000;

void HideAll(std::initializer_list<Node> nodes) {
  for (const Node& node : nodes) {
    if (node) node.SetActive(false);
  }
}

}  // namespace

bool IsRecent(double timestamp) {
  return Clock::Now().UnixMilliseconds() - timestamp <= NEW_FOR_DAYS * DAY_IN_MILLISECONDS;
}

void GridElement::Init(const Video& item) {
  video = item;
  BeginFilling(MediaType::video);
  ForVideo().thumb->Fetch(MarrekFileDownloader::Instance(), video, {this, &GridElement::ShowVideo});
}

void GridElement::Init(const Playlist& item) {
  playlist = item;
  BeginFilling(MediaType::playlist);
  const std::string file =
      VideoWorldConstants::PLAYLIST_THUMB_PREFIX + std::to_string(item.id) + Video::JPG_THUMB_SUFIX;
  ForPlaylist().thumb->Fetch(MarrekFileDownloader::Instance(), item.thumb, file, {this, &GridElement::ShowPlaylist});
}

void GridElement::BeginFilling(MediaType type) {
  Empty();
  mediaType = type;
  isInitialized = true;
}

void GridElement::Reset() {
  SetElementEnabled(true);
  Empty();
  isInitialized = false;
}

void GridElement::Empty() {
  ClearVideo();
  ForVideo().thumb->Clear();
  ForPlaylist().thumb->Clear();
  goSpinner.SetActive(true);
}

void GridElement::ClearVideo() {
  ClearPlaylist();
  for (const VideoLayout* layout : {&videoLayout, &videoLayoutExpanded}) {
    HideAll(
        {layout->_tagNewVideo, layout->_tagSongs, layout->_tagBackstage, layout->_tagWatchFirst, layout->_tagEnding});
  }
}

void GridElement::ClearPlaylist() {
  HideAll(
      {videoLayout.goVideo, videoLayoutExpanded.goVideo, playlistLayout.goPlaylist, playlistLayoutExpanded.goPlaylist});
}

void GridElement::ShowVideo() {
  using enum Marrek::Entities::ClubeDoQuenloContentType;
  const VideoLayout& layout = ForVideo();
  layout.goVideo.SetActive(true);
  layout.title->text = video.title;
  layout._tagNewVideo.SetActive(IsRecent(video.timestamp));
  const auto kind = video.IsClubeDoQuenloContent() ? video.GetClubeDoQuenloContentType() : Undefined;
  layout._tagWatchFirst.SetActive(kind == VejaPrimeiroNoApp);
  layout._tagEnding.SetActive(kind == FinalAlternativo);
  layout._tagSongs.SetActive(kind == Musica);
  layout._tagBackstage.SetActive(kind == Bastidores);
  goSpinner.SetActive(false);
}

void GridElement::ShowPlaylist() {
  const PlaylistLayout& layout = ForPlaylist();
  layout.goPlaylist.SetActive(true);
  layout.title->text = playlist.title;
  layout.subtitle->text = std::to_string(playlist.videos.size()) + VideoWorldConstants::VIDEOS_COUNT_SUFIX;
  goSpinner.SetActive(false);
}

void GridElement::OnClick() {
  // A cell that holds nothing yet ignores the tap, offline too.
  if (!isInitialized || !HandOff::RequireConnection()) return;
  const Ref<VideoGridController> grid = VideoGridController::Active();
  if (mediaType == MediaType::playlist) {
    grid->LaunchPlayerFromPlaylist(playlist.id);
  } else {
    grid->LaunchPlayerFromVideo(video.id);
  }
}

void GridElement::OnDestroy() {
  if (mediaType == MediaType::video) DownloadBinder::UnRegisterVideoForRebind("main_grid_" + std::to_string(video.id));
}

}  // namespace Vantor::Kelvaro::Videos
