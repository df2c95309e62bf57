/*
 * Switches between the grid, the movies shelf and the search, and runs the motions in between.
 * `isShowingVideos` remembers which view belongs under a search, so a choice made during one is
 * recorded first and shown by `FadeSectionIn` after closing. `isAnimatingSearch` shuts out a
 * second opening or closing until the bars have arrived. Opening and closing mirror each other, so
 * a distance or padding changed in one affects the other.
 */
#include "videos/section/VideoWorldController.h"

#include "videos/grid/VideoGridController.h"
#include "videos/section/TopButtonsController.h"

namespace Vantor::Kelvaro::Videos {
namespace {

// Opening ends with the search bar's motion, so each delay plus its time has to fit into BAR_TIME:
// 0.1 + 0.2 = 0.3 for the close button and 0.02 + 0.27 = 0.29 for the input.
constexpr float BAR_TIME = 0.3f, SEARCH_BAR_RETURN_TIME = 0.21f;
constexpr float TOP_BAR_RISE = 350, BOTTOM_BAR_DROP = 400;
constexpr float CLOSE_DELAY = 0.1f, CLOSE_TIME = 0.2f;
constexpr float INPUT_DELAY = 0.02f, INPUT_OPEN_TIME = 0.27f, INPUT_CLOSE_TIME = 0.26f;
/// What is left of the input's padding when it has unfolded.
constexpr float INPUT_PADDING = 90;

// The distance counts from where the bar is now. Each lift therefore needs its opposite later, and
// must not start while the last one is still running, or the bar would end up out of place.
void Lift(Node bar, float distance) {
  if (bar) Tween::MoveAnchoredY(bar, bar.AnchoredPosition().y + distance, BAR_TIME).Ease(Ease::OutCirc);
}

TweenHandle FadeAway(Ref<CanvasGroup> group, float seconds) {
  const Node node = group->Object();
  return Tween::Alpha(group, 0, seconds).From(1).Ease(Ease::OutCirc).OnComplete({node, [node] {
                                                                                   node.SetActive(false);
                                                                                 }});
}

}  // namespace

void VideoWorldController::OnStart() {
  gridActive = DeviceInfo::isTablet() ? videosGrid : videosGridSmart;
  // Measured before any slide changes the padding. With a width of 800 and a left padding of 90
  // this is 710: opening runs the padding from 710 + 90 = 800 down to 90, and closing from 90 up
  // to 710.
  expandSpaceInput = inputLayout->Object().Size().x - inputLayout->padding.left;
}

void VideoWorldController::OnClickVideosSection(int category) {
  if (!IsCatalogue(category)) return;
  const Ref<VideoGridController> grid = VideoGridController::Active();
  // With the grid already chosen, the category is only left in the grid's shared fields, and the
  // call to hide does nothing unless a search is open. Coming from the movies, the grid is shown
  // first and told directly.
  if (isShowingVideos) {
    VideoGridController::currentTag = category;
    VideoGridController::shouldReloadContent = true;
    OnClickHideSearch();
  } else {
    ShowVideos();
    grid->CategoryClickHandler(category);
  }
  grid->ResetScrollPosition();
}

void VideoWorldController::ShowSection(bool videos) {
  // Set before the check below, because `FadeSectionIn` reads it once the search has closed.
  isShowingVideos = videos;
  // A link of the news feed can arrive during a search; what it chose is shown when that has closed.
  if (isShowingSearch) return OnClickHideSearch();
  gridActive.SetActive(videos);
  movies.SetActive(!videos);
}

void VideoWorldController::OnClickShowSearch() {
  if (isShowingSearch || isAnimatingSearch) return;
  isAnimatingSearch = isShowingSearch = true;
  FadeSection(1, 0).OnComplete({this, [this] {
                                  gridActive.SetActive(false);
                                  movies.SetActive(false);
                                }});
  // The last closing faded this group to 0, so it has to be made visible again.
  canvasGroupSearch->alpha = 1;
  goVideosSearch.SetActive(true);

  Lift(goTopLeftUI, TOP_BAR_RISE);
  Lift(goBottomUI, -BOTTOM_BAR_DROP);
  const Node close = canvasGroupCloseSearch->Object();
  Tween::Alpha(canvasGroupCloseSearch, 1, CLOSE_TIME)
      .From(0)
      .Delay(CLOSE_DELAY)
      .Ease(Ease::OutCirc)
      .OnStart({close, [close] { close.SetActive(true); }});
  SlideInput(expandSpaceInput, 0, INPUT_PADDING, INPUT_OPEN_TIME).Delay(INPUT_DELAY).OnStart({this, [this] {
                                                                                                inputLayout->Object()
                                                                                                    .Parent()
                                                                                                    .SetActive(true);
                                                                                                inputField->Focus();
                                                                                              }});
  // No motion outlasts this one.
  MoveSearchBar(Anchor::LEFT, goTopRightUIFinalPosition, BAR_TIME).OnComplete({this, [this] {
                                                                                 isAnimatingSearch = false;
                                                                               }});
}

void VideoWorldController::OnClickHideSearch() {
  if (!isShowingSearch || isAnimatingSearch) return;
  isAnimatingSearch = true;
  Lift(goTopLeftUI, -TOP_BAR_RISE);
  Lift(goBottomUI, BOTTOM_BAR_DROP);
  MoveSearchBar(Anchor::RIGHT, goTopRightUIStartPosition, SEARCH_BAR_RETURN_TIME);
  FadeAway(canvasGroupCloseSearch, CLOSE_TIME).Delay(CLOSE_DELAY);
  FadeAway(canvasGroupSearch, BAR_TIME);
  SlideInput(INPUT_PADDING, expandSpaceInput, 0, INPUT_CLOSE_TIME)
      .OnComplete({this, [this] { inputLayout->Object().Parent().SetActive(false); }});
  // BAR_TIME covers the longest of the closing motions. The flags are cleared before the section
  // returns, as `ShowSection` would otherwise take the search for open and switch nothing on.
  Tween::Delay(this, BAR_TIME, [this] {
    isAnimatingSearch = isShowingSearch = false;
    FadeSectionIn();
  });
}

TweenHandle VideoWorldController::FadeSection(float from, float to) {
  // Decided by where the fade is heading, so a section that is fading out stops taking touches at
  // once.
  canvasGroupBookmark->blocksPointer = to > 0;
  const auto apply = [this](float alpha) {
    // Both views get the same alpha although one of them is hidden, so either can be switched on
    // next without a jump.
    gridActive.Get<CanvasGroup>()->alpha = movies.Get<CanvasGroup>()->alpha = canvasGroupBookmark->alpha = alpha;
  };
  return Tween::Value(this, from, to, BAR_TIME, apply).Ease(Ease::OutCirc);
}

void VideoWorldController::FadeSectionIn() {
  if (isShowingVideos) TopButtonsController::Instance->SetButtonByInt(VideoGridController::currentTag);
  ShowSection(isShowingVideos);
  FadeSection(0, 1);
}

TweenHandle VideoWorldController::MoveSearchBar(Vec2 edge, Node marker, float seconds) {
  // The bar changes the edge that it hangs from without jumping.
  const Node bar = goTopRightUI;
  // The edge's place is noted before the anchors and the pivot change, since those decide what the
  // bar's position means.
  const Vec2 place = Vec2(bar.Position()) + bar.LocalRect().At(edge);
  bar.SetAnchors(edge, edge).SetPivot(edge).SetPosition(place);
  return Tween::MoveX(bar, marker.Position().x, seconds);
}

TweenHandle VideoWorldController::SlideInput(float from, float to, float offset, float seconds) {
  // The animated part is cut to whole units before the offset is added, and the layout is rebuilt
  // at each step so that the new padding shows.
  return Tween::Value(this, from, to, seconds, [this, offset](float padding) {
    inputLayout->padding.left = std::trunc(padding) + offset;
    Layout::Rebuild(inputLayout->Object());
  });
}

}  // namespace Vantor::Kelvaro::Videos
