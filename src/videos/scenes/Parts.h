// What the builders of the videos section share.
#pragma once

#include "framework/ui/kit/Kit.h"
#include "videos/grid/Thumbnail.h"
#include "videos/search/VideoSearchGrid.h"

namespace Vantor::Kelvaro::Videos {

inline constexpr char PLAY_SOUND[] = "Videos/Sounds/play";

// Cards.cpp

/// The front of a card: a 16:9 thumbnail with a play badge, and a title below it.
struct CardFace {
  Node root;
  /// The thumbnail's rectangle, for tags.
  Node window;
  Ref<Thumbnail> thumb;
  Ref<Label> title;
  /// 1 on a large card. Whatever else goes on the card is scaled by it.
  float unit;
};

/// The place of a picture on a card, with a rim that rounds its corners. `fill` adds the picture, below the rim.
Node PictureWindow(Node parent, Vec2 size, const std::function<void(Node)>& fill);
/// These fill their parent, which has its size already. `footer` is left free below the title.
CardFace AddCardFace(Node parent, Color color = WHITE, float footer = 0);
Node AddCardSpinner(Node parent);
/// An inactive tag in the thumbnail's top left or bottom left corner.
Node AddCardTag(const CardFace& face, Vec2 corner, const Kit::TagOptions& options);
Node AddNewTag(const CardFace& face);
/// One of the pictures in Videos/Messages beside a headline and a hint, in the middle of the parent.
Node AddMessage(Node parent, const std::string& picture, const std::string& headline, const std::string& hint,
                bool onPanel = false);

// Grid.cpp, Search.cpp, Movies.cpp and Favorites.cpp. Each of the first three fills its parent.

Node BuildGrid(Node parent, Ref<Marrek::BaseUI::SafeArea> safeArea);
VideoSearchGrid& BuildSearchResults(Node parent, Ref<TextField> field);
Node BuildMoviesShelf(Node parent);
Widget<TextField> AddSearchField(Node parent, float width);

void RegisterSearch();
void RegisterFavorites();
void RegisterMovies();

}  // namespace Vantor::Kelvaro::Videos
