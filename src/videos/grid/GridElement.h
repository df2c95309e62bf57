#pragma once

#include "engine/text/Label.h"
#include "videos/grid/Thumbnail.h"

namespace Vantor::Kelvaro::Videos {

namespace VideoWorldConstants {
inline constexpr char PLAYLIST_THUMB_PREFIX[] = "thumb_playlist_";
inline constexpr char VIDEOS_COUNT_SUFIX[] = " Vídeos";
}  // namespace VideoWorldConstants

/// Whether something published at `timestamp`, in Unix milliseconds, still wears the "new" tag.
bool IsRecent(double timestamp);

/// One cell of a grid, made once and refilled: an episode or a playlist, behind a spinner until its thumbnail is there.
class GridElement : public Component {
 public:
  enum class MediaType { video, playlist };

  struct VideoLayout {
    Node goVideo;
    Ref<Thumbnail> thumb;
    Ref<Label> title;
    Node _tagNewVideo, _tagSongs, _tagBackstage, _tagWatchFirst, _tagEnding;
  };

  struct PlaylistLayout {
    Node goPlaylist;
    Ref<Thumbnail> thumb;
    Ref<Label> title, subtitle;
  };

  void Init(const Video& item);
  void Init(const Playlist& item);
  /// Shows the cell, empty and with its spinner.
  void Reset();
  void Hide() { SetElementEnabled(false); }
  void SetElementEnabled(bool enabled) { Object().SetActive(enabled); }
  void ClearVideo();
  void ClearPlaylist();
  /// Plays what the cell holds, if anything.
  void OnClick();

  /// A cell keeps its size for life, so only the pair of layouts that this selects has to be built.
  bool isExpanded = false;
  VideoLayout videoLayout, videoLayoutExpanded;
  PlaylistLayout playlistLayout, playlistLayoutExpanded;
  Node goSpinner;

  MediaType mediaType = MediaType::video;
  Video video;
  Playlist playlist;
  bool isInitialized = false;

 protected:
  void OnDestroy() override;

 private:
  VideoLayout& ForVideo() { return isExpanded ? videoLayoutExpanded : videoLayout; }
  PlaylistLayout& ForPlaylist() { return isExpanded ? playlistLayoutExpanded : playlistLayout; }
  void BeginFilling(MediaType type);
  /// Also drops a thumbnail that is still on its way.
  void Empty();
  void ShowVideo();
  void ShowPlaylist();
};

}  // namespace Vantor::Kelvaro::Videos
