/*
 * Builds the scrolling row of videos and playlists, in one arrangement for tablets and another for
 * phones. The controller is created first, then the row is filled from left to right with the club
 * header and the cells, and each part is stored in the controller's fields. The cells start
 * without content: their faces are hidden and their texts and pictures are left to the components.
 */
#include "engine/animation/Idle.h"
#include "videos/grid/VideoGridController.h"
#include "videos/scenes/Parts.h"

namespace Vantor::Kelvaro::Videos {
namespace {

/// A part of the next cell is always in sight, to say that the row goes on.
const Vec2 PHONE_CELL{784, 650};
/// A large cell of the tablet is as high as two small ones.
const Vec2 TABLET_LARGE{900, 744}, TABLET_SMALL{436, 364};
// The tablet gap is part of the cell heights: 364 + 16 + 364 = 744, the height of a large cell.
// Change one of these numbers and the small blocks no longer line up with the large ones.
constexpr float TABLET_GAP = 16, PHONE_GAP = 36;
constexpr int PHONE_CELLS = 48;
/// Each has four small cells and then a large one.
constexpr int TABLET_GROUPS = 10;

// A cell gets this face and the playlist's, one over the other and both inactive, so it can serve
// as either kind without being rebuilt.
void BuildVideoLayout(Node cell, GridElement::VideoLayout& layout) {
  const CardFace face = AddCardFace(cell);
  const auto kind = [&](const char* text, const char* icon, Color color) {
    return AddCardTag(face, Anchor::BOTTOM_LEFT, {.text = text, .icon = icon, .color = color});
  };
  layout = {.goVideo = face.root.SetName("Video").SetActive(false),
            .thumb = face.thumb,
            .title = face.title,
            ._tagNewVideo = AddNewTag(face),
            ._tagSongs = kind("Música", "music", Kit::PINK),
            ._tagBackstage = kind("Bastidores", "camera", Kit::TEAL),
            ._tagWatchFirst = kind("Veja primeiro", "trophy", Kit::ORANGE),
            ._tagEnding = kind("Final exclusivo", "gift", Kit::VIOLET)};
}

void BuildPlaylistLayout(Node cell, GridElement::PlaylistLayout& layout) {
  const CardFace face = AddCardFace(cell, Kit::SKY);
  const Node count = AddCardTag(face, Anchor::BOTTOM_LEFT, {.text = " ", .icon = "menu", .color = Kit::SKY});
  // The tag comes inactive from AddCardTag, so it is switched on here and then shows and hides
  // with the whole face. Its label becomes the subtitle.
  layout = {.goPlaylist = face.root.SetName("Playlist").SetActive(false),
            .thumb = face.thumb,
            .title = face.title,
            .subtitle = count.SetActive(true).Find("Text").Get<Label>()};
}

GridElement& AddCell(Node parent, const std::string& name, Vec2 size) {
  const Node node = parent.AddChild(name).SetSize(size);
  auto& cell = node.Add<GridElement>();
  node.Add<Button>().onClick.Connect(cell, &GridElement::OnClick);
  // Everything but a small tablet cell is expanded, phone cells included. Only the matching pair
  // of layouts is filled below; the other pair keeps its defaults, so code that uses a layout has
  // to check this flag first.
  cell.isExpanded = size != TABLET_SMALL;
  BuildVideoLayout(node, cell.isExpanded ? cell.videoLayoutExpanded : cell.videoLayout);
  BuildPlaylistLayout(node, cell.isExpanded ? cell.playlistLayoutExpanded : cell.playlistLayout);
  cell.goSpinner = AddCardSpinner(node);
  return cell;
}

ClubeDoQuenloElement& AddClubHeader(Node parent, Vec2 size) {
  const Node node = parent.AddChild("ClubHeader").SetSize(size);
  auto& header = node.Add<ClubeDoQuenloElement>();
  node.Add<Button>().onClick.Connect(header, &ClubeDoQuenloElement::OnButtonPressed);
  const CardFace face = AddCardFace(node, Kit::ORANGE);
  AddCardTag(face, Anchor::BOTTOM_LEFT, {.text = "Clube do Quenlo", .icon = "star", .color = Kit::ORANGE})
      .SetActive(true);
  Kit::Sparkles(face.window, face.window.Size());
  const Node crown = Ui::Picture(face.root, "Videos/Cells/Crown", Vec2(170)).At(Anchor::TOP_LEFT, {70, -56});
  Idle::Add(crown.SetAngle(22), {.sway = 5, .period = 2.2f});
  // The crown, the tag and the sparkles hang below this node and are hidden with it. The spinner
  // is added to the header itself, so it can show meanwhile.
  header._contentGO = face.root.SetActive(false);
  header._thumb = face.thumb;
  header._title = face.title;
  header._spinnerGO = AddCardSpinner(node);
  return header;
}

void AppendCell(VideoGridController& grid, Node parent, Vec2 size) {
  // The name takes the list's length before the cell is added, so the first one is Cell0 and names
  // match indices.
  grid.gridElements.push_back(AddCell(parent, "Cell" + std::to_string(grid.gridElements.size()), size));
}

void AddTabletBlock(VideoGridController& grid, Node row, Vec2 cellSize, int rows) {
  const Node block =
      Layout::Grid(row, {.cellSize = cellSize, .spacing = Vec2(TABLET_GAP), .rows = rows, .align = Anchor::TOP_LEFT})
          .SetSize({0, TABLET_LARGE.y});
  grid._tabletGridAdjusters.push_back(block.Add<TabletGridAdjuster>());
  // A block is as many columns wide as it has rows: 2 rows give 4 small cells, 1 row gives 1 large
  // cell.
  for (int i = 0; i < rows * rows; ++i) AppendCell(grid, block, cellSize);
}

}  // namespace

Node BuildGrid(Node parent, Ref<Marrek::BaseUI::SafeArea> safeArea) {
  const bool tablet = DeviceInfo::isTablet();
  const Node node = parent.AddChild("Grid").Stretch();
  node.Add<CanvasGroup>();
  VideoGridController& grid = tablet ? node.Add<VideoGridController>() : node.Add<VideoGridControllerSmartphone>();
  grid._isTablet = tablet;
  grid.safeArea = safeArea;
  grid.videoClickAudio = AudioClip(PLAY_SOUND);
  grid.scrollView = Ui::ScrollList(
      node, HORIZONTAL, {.spacing = tablet ? TABLET_GAP : PHONE_GAP, .padding = {56, 0, 56, 0}, .align = Anchor::LEFT});

  const Node row = grid.scrollView->content;
  grid._clubeDoQuenloElement = AddClubHeader(row, tablet ? TABLET_LARGE : PHONE_CELL);
  if (tablet) {
    // Kept in its own field and not in gridElements, where index 0 is the first small cell after
    // it. The list then holds 10 * (4 + 1) = 50 cells.
    grid._tabletFirstGridElement = AddCell(row, "FirstCell", TABLET_LARGE);
    for (int i = 0; i < TABLET_GROUPS; ++i) {
      AddTabletBlock(grid, row, TABLET_SMALL, 2);
      AddTabletBlock(grid, row, TABLET_LARGE, 1);
    }
  } else {
    for (int i = 0; i < PHONE_CELLS; ++i) AppendCell(grid, row, PHONE_CELL);
  }

  // The offline message is a sibling of the scroll view, so fading the list does not fade the
  // message.
  grid.noConnectionFadeObjects = {grid.scrollView->Object()};
  grid.noConnectionObject =
      AddMessage(node, "Offline", "Sem conexão", "Os vídeos voltam assim que a internet voltar.").SetActive(false);
  Kit::Spinner(grid.noConnectionObject, 90, Kit::VIOLET).Place(Anchor::BOTTOM_RIGHT, {-490, 88}, Vec2(90));
  return node;
}

}  // namespace Vantor::Kelvaro::Videos
