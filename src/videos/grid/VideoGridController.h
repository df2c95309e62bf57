#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/layout/SafeArea.h"
#include "videos/grid/ClubeDoQuenloElement.h"
#include "videos/grid/GridContainers.h"

namespace Vantor::Kelvaro::Videos {

/// Holds the current category's catalogue and pours it, newest first, into a fixed set of cells. A catalogue is fetched
/// on its first visit of a run, and comes from its file for an hour after that.
class VideoGridController : public CatalogueReader {
 public:
  static constexpr float ONE_HOUR = 3600;

  /// One of `VideoCategories`. It outlives the screen.
  static inline int currentTag = APP_RECENTS;
  /// Asks for `LoadContent` in the next frame in which a grid is shown.
  static inline bool shouldReloadContent = false;
  /// The tablet's grid.
  static inline Ref<VideoGridController> Instance;
  /// The grid of this kind of device.
  static Ref<VideoGridController> Active();

  void LoadContent();
  /// Changes to another category; the current one, or a number that is none, is ignored.
  void CategoryClickHandler(int category);
  void RecentsClickHandler(int category) { CategoryClickHandler(category); }
  void ResetScrollPosition();
  /// Empty if no cell holds a playlist.
  Ref<GridElement> GetFirstPlaylist() const;
  /// Both are ignored until a catalogue has loaded.
  void LaunchPlayerFromVideo(int videoId);
  void LaunchPlayerFromPlaylist(int playlistId);
  void HandleConnectionError() override;

  Ref<ClubeDoQuenloElement> _clubeDoQuenloElement;
  bool _isTablet = false;
  /// Takes the header's place on the club's own category.
  Ref<GridElement> _tabletFirstGridElement;
  std::vector<Ref<TabletGridAdjuster>> _tabletGridAdjusters;
  std::vector<Ref<GridElement>> gridElements;
  Node noConnectionObject;
  std::vector<Node> noConnectionFadeObjects;
  Ref<ScrollView> scrollView;
  AudioClip videoClickAudio;
  Ref<Marrek::BaseUI::SafeArea> safeArea;

  /// What a tap hands to the player.
  std::optional<Content> content;

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnUpdate() override;
  void OnAppFocus(bool focused) override;

 private:
  static bool IsStale(int category);
  void FetchAgain() override { DownloadJson(currentTag); }
  void RearrangeGridElements(int category);
  void DownloadJson(int category);
  void OnJsonDownloadFinish(int index, int category);
  void ShowNoConnection(bool shown);
  void PopulateGrid(int category);
  void FixLayout();
  bool PrepareLaunch();

  std::vector<Ref<GridElement>> _defaultGridElements;
  /// The file of the catalogue that was asked for last.
  std::string lastDownloadTag;
};

class VideoGridControllerSmartphone : public VideoGridController {
 public:
  static inline Ref<VideoGridControllerSmartphone> Instance;

 protected:
  void OnWake() override { Instance = this; }
};

}  // namespace Vantor::Kelvaro::Videos
