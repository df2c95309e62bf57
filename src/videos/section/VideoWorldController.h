#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextField.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Videos {

/// Decides what the section shows: the grid of episodes, the movies shelf, or the search in place of both.
class VideoWorldController : public Component {
 public:
  static inline Ref<VideoWorldController> Instance;

  void OnClickMoviesSection() { ShowMovies(); }
  /// Shows the grid with one of `VideoCategories`, from its start. A number that is no catalogue is ignored.
  void OnClickVideosSection(int category);
  void ShowMovies() { ShowSection(false); }
  void ShowVideos() { ShowSection(true); }
  bool IsVideosActive() const { return isShowingVideos; }

  /// Both are ignored while the bars are on their way.
  void OnClickShowSearch();
  void OnClickHideSearch();

  /// The tablet's and the phone's grid; only the one for this device has to be there.
  Node videosGrid, videosGridSmart;
  Node movies;
  Ref<CanvasGroup> canvasGroupBookmark, canvasGroupCloseSearch, canvasGroupSearch;
  /// The home screen's switch (may be empty), the tabs, and the bar with the search field.
  Node goBottomUI, goTopLeftUI, goTopRightUI;
  Node goVideosSearch;
  /// The field unfolds as this layout's left padding shrinks. Its object's parent is hidden outside search mode.
  Ref<LineLayout> inputLayout;
  Ref<TextField> inputField;
  /// Beside `goTopRightUI`: where its left edge is in search mode, and its right edge otherwise.
  Node goTopRightUIFinalPosition, goTopRightUIStartPosition;

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override;

 private:
  void ShowSection(bool videos);
  TweenHandle FadeSection(float from, float to);
  void FadeSectionIn();
  TweenHandle MoveSearchBar(Vec2 edge, Node marker, float seconds);
  TweenHandle SlideInput(float from, float to, float offset, float seconds);

  bool isShowingSearch = false;
  bool isShowingVideos = true;
  bool isAnimatingSearch = false;
  Node gridActive;
  float expandSpaceInput = 0;
};

}  // namespace Vantor::Kelvaro::Videos
