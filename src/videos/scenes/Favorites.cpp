/*
 * Builds the favourites dialog and the cell for one favourite video, and registers a builder for
 * each under a template name. The dialog never builds a cell itself: it hands the cell's template
 * name to the grid component on the scrolling row. Both builders work the same way: they add a
 * component to the root, store the nodes they make in its fields and connect the buttons to its
 * methods.
 */
#include "engine/core/Stage.h"
#include "videos/favorites/FavoriteContentElement.h"
#include "videos/favorites/FavoritesGrid.h"
#include "videos/scenes/Parts.h"

namespace Vantor::Kelvaro::Videos {
namespace {

using Marrek::BaseUI::BaseDialog;

constexpr char CELL[] = "Videos/FavoriteContentElement";
const Vec2 CELL_SIZE{720, 760};
constexpr float FOOTER = 170, BUTTON_HEIGHT = 140, BUTTON_Y = 118;

/// The download button has two looks, one over the other.
void BuildDownloadControls(Node card, FavoriteContentElement& cell) {
  // The progress bar below reuses this place and width, so it covers the same spot as the button.
  // With the delete button at 245 the row is centred: -315 to 145, a gap of 30, then 175 to 315.
  const Vec2 place{-85, BUTTON_Y}, size{460, BUTTON_HEIGHT};
  cell.downloadButton = card.AddChild("DownloadButton").Place(Anchor::BOTTOM, place, size);
  cell.downloadButton.Add<Button>().onClick.Connect(cell, &FavoriteContentElement::OnDownloadClick);
  cell.iconDownload = Kit::Plate(cell.downloadButton, {.text = "Baixar", .icon = "download", .size = size});
  cell.iconDownloadDone =
      Kit::Plate(cell.downloadButton, {.text = "Baixado", .icon = "check", .color = Kit::GREEN, .size = size});
  cell.downloadProgressSlider = Kit::ProgressBar(card, {size.x, 76}).At(Anchor::BOTTOM, place);
}

void BuildCell(Node root) {
  auto& cell = root.SetSize(CELL_SIZE).Add<FavoriteContentElement>();
  cell.content = root.AddChild("Content").Stretch();
  const CardFace face = AddCardFace(cell.content, WHITE, FOOTER);
  // Only the card's face plays the video. The download and delete buttons are its siblings, in the
  // strip that FOOTER keeps free.
  face.root.SetName("PlayButton").Add<Button>().onClick.Connect(cell, &FavoriteContentElement::ClickHandler);
  cell.thumb = face.thumb;
  cell.titleTM = face.title;
  cell.spinnerObject = Kit::Spinner(face.window, 140, Kit::VIOLET);
  BuildDownloadControls(cell.content, cell);
  Kit::Button(cell.content, {.icon = "trash", .color = Kit::RED, .size = BUTTON_HEIGHT})
      .At(Anchor::BOTTOM, {245, BUTTON_Y})
      .SetName("DeleteButton")
      ->onClick.Connect(cell, &FavoriteContentElement::OnDeleteClick);
}

void BuildDialog(Node root) {
  auto& dialog = root.Add<BaseDialog>();
  const Vec2 size{DeviceInfo::isTablet() ? 1850 : 2440, 1100};
  const Node panel = Kit::DialogPanel(root, {.title = "Meus favoritos", .size = size, .color = Kit::PINK});
  const Node well = Kit::Rounded(panel, {0, 0}, Kit::LILAC, 56).Stretch({44, 160, 44, 64});
  const Node row = Ui::ScrollList(well, HORIZONTAL, {.spacing = 30, .padding = {40, 0, 40, 0}})->content;
  Kit::CloseButton(panel)->onClick.Connect(dialog, &BaseDialog::AnimateDialogExit);

  auto& list = row.Add<FavoritesGrid>();
  list.baseDialog = dialog;
  list.cellTemplate = CELL;
  list.favoriteClickAudio = AudioClip(PLAY_SOUND);
  list.safeArea = Stage::FindFirst<Marrek::BaseUI::SafeArea>();
  // Added to the well and not to the row, so that it neither scrolls nor takes a cell's place.
  list.noFavoritesObject =
      AddMessage(well, "NoFavorites", "Nenhum favorito ainda",
                 "Toque no <sprite name=\"heart\" color=#EE3F57> de um vídeo para guardá-lo aqui!", true);
}

}  // namespace

void RegisterFavorites() {
  Templates::Register(CELL, BuildCell);
  Templates::Register(FavoritesDialog::TEMPLATE, BuildDialog);
}

}  // namespace Vantor::Kelvaro::Videos
