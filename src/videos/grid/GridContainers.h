// Groups of cells that a grid's layout can be made of.
#pragma once

#include "videos/grid/GridElement.h"

namespace Vantor::Kelvaro::Videos {

/// A block of the tablet's grid, which takes no room while all its cells are hidden.
class TabletGridAdjuster : public Component {
 public:
  bool CanBeDisabled() const;
  void SetGridEnabled(bool enabled) { Object().SetActive(enabled); }
  void UpdateLayout() { SetGridEnabled(!CanBeDisabled()); }

 protected:
  void OnWake() override { gridElements = Object().GetAllInChildren<GridElement>(true); }

 private:
  std::vector<Ref<GridElement>> gridElements;
};

/// A leading cell for the first playlist, or else the first episode, and cells for the episodes after it.
class FeaturedGridContainer : public Component {
 public:
  void Init(const std::vector<Playlist>& playlists, const std::vector<Video>& videos);
  void Reset();
  Ref<GridElement> GetPlaylistElement() const { return playlistElement; }

  std::vector<Ref<GridElement>> gridElements;
  Ref<GridElement> playlistElement;
  /// For phones.
  float twoElementsWidth = 0, oneElementWidth = 0;

 protected:
  void OnWake() override { fullWidth = Object().Size().x; }

 private:
  float fullWidth = 0;
};

/// Episodes in one row on a phone and in two on a tablet, as wide as they need.
class SimpleGridContainer : public Component {
 public:
  void Init(const std::vector<Video>& videos);
  void Reset();

  std::vector<Ref<GridElement>> gridElements;
  float elementWidth = 0, elementSpacing = 0;

 private:
  void FitWidth(int episodes);
};

}  // namespace Vantor::Kelvaro::Videos
