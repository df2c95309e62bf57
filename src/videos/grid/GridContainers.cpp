#include "videos/grid/GridContainers.h"

namespace Vantor::Kelvaro::Videos {
namespace {

using Cells = std::vector<Ref<GridElement>>;

/// How many cells a simple container has room for while it waits for its episodes.
constexpr int WAITING_CELLS = 6;

void SetWidth(Node node, float width) { node.SetSize({width, node.Size().y}); }

/// Gives the cells the episodes from `first` on, and hides those that are still empty then.
void Fill(const Cells& cells, const std::vector<Video>& videos, size_t first) {
  for (size_t i = 0; i < cells.size(); ++i) {
    if (first + i < videos.size()) cells[i]->Init(videos[first + i]);
    if (!cells[i]->isInitialized) cells[i]->Hide();
  }
}

}  // namespace

bool TabletGridAdjuster::CanBeDisabled() const {
  return std::ranges::none_of(gridElements, [](const auto& cell) { return cell->Object().IsActiveSelf(); });
}

void FeaturedGridContainer::Init(const std::vector<Playlist>& playlists, const std::vector<Video>& videos) {
  const size_t items = videos.size() + (playlists.empty() ? 0 : 1);
  Object().SetActive(items > 0);
  if (playlists.empty()) {
    Fill({playlistElement}, videos, 0);
  } else {
    playlistElement->Init(playlists.front());
  }
  Fill(gridElements, videos, playlists.empty() ? 1 : 0);
  if (!DeviceInfo::isTablet())
    SetWidth(Object(), items == 1 ? oneElementWidth : items == 2 ? twoElementsWidth : fullWidth);
}

void FeaturedGridContainer::Reset() {
  Object().SetActive(true);
  if (!DeviceInfo::isTablet()) SetWidth(Object(), fullWidth);
  playlistElement->Reset();
  for (const Ref<GridElement>& cell : gridElements) cell->Reset();
}

void SimpleGridContainer::Init(const std::vector<Video>& videos) {
  Fill(gridElements, videos, 0);
  Object().SetActive(!videos.empty());
  FitWidth(videos.size());
}

void SimpleGridContainer::Reset() {
  Object().SetActive(true);
  FitWidth(WAITING_CELLS);
  for (const Ref<GridElement>& cell : gridElements) cell->Reset();
}

void SimpleGridContainer::FitWidth(int episodes) {
  const int columns = DeviceInfo::isTablet() ? (episodes + 1) / 2 : episodes;
  SetWidth(Object(), elementWidth * columns + elementSpacing * (columns - 1));
}

}  // namespace Vantor::Kelvaro::Videos
