#pragma once

#include "engine/ui/Button.h"
#include "videos/section/VideosWorldSceneManager.h"

namespace Vantor::Kelvaro::Videos {

/// What the home screen needs of the section.
struct VideosSection {
  /// Covers the parent. It holds the reveal mask, and in that everything else, with an opaque background.
  Node root;
  Ref<VideosWorldSceneManager> manager;
  /// Not connected to anything: the home screen decides when it opens the favourites.
  Ref<Button> favoritesButton;
};

/// Builds the whole section in a full-screen part of a canvas, in the layout for this device. It keeps clear of the
/// screen's top 230 units and bottom 240, where the home screen has its bars. `bottomBar` slides off the screen while
/// the child searches; if it is built later, set `VideoWorldController::goBottomUI` on `root` then.
VideosSection BuildVideosSection(Node parent, Node bottomBar = {});

}  // namespace Vantor::Kelvaro::Videos
