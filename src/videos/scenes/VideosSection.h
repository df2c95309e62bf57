#pragma once

#include "videos/section/VideosWorldSceneManager.h"

namespace Vantor::Kelvaro::Videos {

/// The home screen's controls that make way while the child searches.
struct HomeControls {
  Node bottomBar, favoritesButton;
};

/// Builds the whole section into `root`, which fills a canvas, in the layout for this device. It is opaque, and keeps
/// clear of the screen's top and bottom 240 units, where the home screen has its bars.
VideosWorldSceneManager& BuildVideosSection(Node root, const HomeControls& controls);

}  // namespace Vantor::Kelvaro::Videos
