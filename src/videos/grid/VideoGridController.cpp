/*
 * Loads one category's catalogue and shows its playlists and videos in the grid's cells.
 * `LoadContent` and `CategoryClickHandler` both lead to `DownloadJson`, which resets the cells and
 * starts the fetch; `OnJsonDownloadFinish` reads the answer into `content`, and `PopulateGrid`
 * sorts and places it. The launch methods pass that same `content` to the player. A return to the
 * app only raises a static flag, which other screens can raise too, and `OnUpdate` turns it into
 * one load.
 */
#include "videos/grid/VideoGridController.h"

#include "engine/core/Time.h"
#include "videos/Paddings.h"
#include "videos/player/PlayerCaller.h"

namespace Vantor::Kelvaro::Videos {
namespace {

/// A playlist or an episode.
struct Item {
  double timestamp;
  // Exactly one of the two pointers is set. They point into the given `Content`, so the items are
  // usable only while its vectors stay unchanged.
  const Playlist* playlist;
  const Video* video;
};

/// Of equally old items, playlists come first, and otherwise the document's order holds.
std::vector<Item> NewestFirst(const Content& content) {
  std::vector<Item> items;
  items.reserve(content.playlists.size() + content.videos.size());
  for (const Playlist& playlist : content.playlists) items.push_back({playlist.timestamp, &playlist, nullptr});
  for (const Video& video : content.videos) items.push_back({video.timestamp, nullptr, &video});
  // Playlists were added first, and a stable sort keeps that order for ties: a playlist of 5 with
  // videos of 9 and 5 comes out as video 9, playlist 5, video 5.
  std::ranges::stable_sort(items, std::greater(), &Item::timestamp);
  return items;
}

void RemoveFirstClubeDoQuenloVideoEntry(std::vector<Video>& videos) {
  const auto first = std::ranges::find_if(videos, &Video::IsClubeDoQuenloContent);
  if (first != videos.end()) videos.erase(first);
}

}  // namespace

Ref<VideoGridController> VideoGridController::Active() {
  return DeviceInfo::isTablet() ? Instance : Ref<VideoGridController>(VideoGridControllerSmartphone::Instance);
}

void VideoGridController::OnStart() {
  // Kept before `LoadContent` runs, which rebuilds the tablet's cells from this list.
  _defaultGridElements = gridElements;
  if (!DeviceInfo::isTablet()) AddSafeMargins(scrollView->content.Get<LineLayout>()->padding, safeArea);
  // The load below already answers a reload asked for earlier; left up, the flag would cause a
  // second one in the next update.
  shouldReloadContent = false;
  LoadContent();
}

void VideoGridController::OnUpdate() {
  if (std::exchange(shouldReloadContent, false)) LoadContent();
}

void VideoGridController::OnAppFocus(bool focused) {
  if (!focused) return;
  HandOff::ResumeMusic();
  shouldReloadContent = true;
}

void VideoGridController::LoadContent() {
  RearrangeGridElements(currentTag);
  // The old file's base links are what lets the favourites work offline. A fresh file is read in a moment anyway.
  if (IsStale(currentTag)) {
    if (std::optional<Content> cached = ReadCached(currentTag)) content = std::move(cached);
  }
  DownloadJson(currentTag);
}

void VideoGridController::CategoryClickHandler(int category) {
  if (category == currentTag || !IsCatalogue(category)) return;
  currentTag = category;
  RearrangeGridElements(category);
  DownloadJson(category);
  ResetScrollPosition();
}

void VideoGridController::ResetScrollPosition() {
  scrollView->Stop();
  scrollView->content.SetAnchoredPosition({0, 0});
}

bool VideoGridController::IsStale(int category) {
  const double loadedAt = lastLoadDictionary[category];
  // A catalogue loaded at 1000 is still fresh at 4600, and stale just after.
  return loadedAt == NEVER_LOADED || Time::Now() - loadedAt > ONE_HOUR;
}

void VideoGridController::RearrangeGridElements(int category) {
  const bool isClub = category == APP_CLUBE_DO_QUENLO;
  _clubeDoQuenloElement->Object().SetActive(!isClub);
  if (!_isTablet) return;
  _tabletFirstGridElement->SetElementEnabled(isClub);
  // Starting from the default list each time keeps the club's cell from being inserted twice.
  gridElements = _defaultGridElements;
  if (isClub) gridElements.insert(gridElements.begin(), _tabletFirstGridElement);
}

void VideoGridController::DownloadJson(int category) {
  FileHelper::ClearTextureDictionary();
  // Noted before the fetch, so that `OnJsonDownloadFinish` can drop an answer for a category that
  // was left in the meantime.
  lastDownloadTag = FileOf(category);
  for (const Ref<GridElement>& cell : gridElements) cell->Reset();
  FixLayout();
  Fetch(category, IsStale(category), {this, [this, category] { OnJsonDownloadFinish(currentTag, category); }});
}

void VideoGridController::OnJsonDownloadFinish(int index, int category) {
  lastLoadDictionary[index] = Time::Now();
  if (FileOf(category) != lastDownloadTag) return;
  std::optional<Content> answer = ReadAnswer(category);
  // An unreadable answer leaves the former `content` in place, for the launches too.
  if (!answer) return;
  content = std::move(answer);
  ShowNoConnection(false);
  PopulateGrid(category);
}

void VideoGridController::PopulateGrid(int category) {
  // The header shows that one.
  if (category != APP_CLUBE_DO_QUENLO) RemoveFirstClubeDoQuenloVideoEntry(content->videos);
  const std::vector<Item> items = NewestFirst(*content);
  for (size_t i = 0; i < gridElements.size(); ++i) {
    GridElement& cell = *gridElements[i];
    // With 12 cells and 9 items, cells 0 to 8 are filled and 9 to 11 disabled. Items beyond the
    // last cell are not shown.
    cell.SetElementEnabled(i < items.size());
    if (i < items.size()) items[i].playlist ? cell.Init(*items[i].playlist) : cell.Init(*items[i].video);
  }
  FixLayout();
}

void VideoGridController::FixLayout() {
  // The phone's row follows its cells by itself.
  for (const Ref<TabletGridAdjuster>& block : _tabletGridAdjusters) block->UpdateLayout();
}

void VideoGridController::HandleConnectionError() {
  ShowNoConnection(true);
  RetryConnection();
}

void VideoGridController::ShowNoConnection(bool shown) {
  noConnectionObject.SetActive(shown);
  for (const Node& object : noConnectionFadeObjects) object.SetActive(!shown);
}

Ref<GridElement> VideoGridController::GetFirstPlaylist() const {
  const auto found = std::ranges::find_if(gridElements, [](const Ref<GridElement>& cell) {
    return cell->isInitialized && cell->mediaType == GridElement::MediaType::playlist;
  });
  return found == gridElements.end() ? Ref<GridElement>() : *found;
}

bool VideoGridController::PrepareLaunch() {
  // Without a catalogue nothing is launched, so the music must not be paused either.
  if (content) HandOff::Prepare("videoClickAudio", videoClickAudio);
  return content.has_value();
}

void VideoGridController::LaunchPlayerFromVideo(int videoId) {
  if (PrepareLaunch()) PlayerCaller::LaunchPlayerFromVideo(videoId, *content, false);
}

void VideoGridController::LaunchPlayerFromPlaylist(int playlistId) {
  if (PrepareLaunch()) PlayerCaller::LaunchPlayerFromPlaylist(playlistId, *content, false);
}

}  // namespace Vantor::Kelvaro::Videos
