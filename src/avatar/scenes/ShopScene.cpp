// The shop's dialog, its tiles and its details dialogs, all in the package "shop".
#include "avatar/scenes/ShopScenes.h"
#include "avatar/shop/ShopDetails.h"
#include "avatar/shop/ShopDialogManager.h"
#include "engine/animation/Idle.h"
#include "engine/core/Stage.h"
#include "engine/render/Screen.h"
#include "framework/platform/DeviceInfo.h"
#include "framework/ui/kit/Kit.h"
#include "framework/ui/kit/Styled.h"
#include "videos/movies/MovieDialogs.h"

namespace Vantor::Kelvaro::Shop {
namespace {

using Marrek::Components::LazyImage;

constexpr char PACKAGE[] = "shop";
// RegisterShop files the builders under these addresses, and the dialogs below receive the
// addresses rather than the builders. Sharing the constants keeps the two sides in step when a
// text changes.
constexpr char AVATAR_CELL[] = "Shop/AvatarCell", MOVIE_CELL[] = "Shop/MovieCell",
               CLOTHES_CELL[] = "Shop/MVClothesCell", ITEM_CELL[] = "Shop/AvatarItemCell";

/// The dialog is as wide as the screen allows, within these.
constexpr float NARROWEST_DIALOG = 1800, WIDEST_DIALOG = 2700, DIALOG_HEIGHT = 1300, DIALOG_MARGIN = 240;
// AREA_HEIGHT comes to 980. The tallest tile, 840 high, takes 907.2 of that at a phone's scale of
// 1.08, so a taller tile or a larger scale has only some 70 units to grow into.
constexpr float MENU_WIDTH = 300, AREA_HEIGHT = DIALOG_HEIGHT - 320;
const Vec2 TAB_SIZE{300, 212};
constexpr float TITLE_WIDTH = 700;
/// Of the tiles; a tablet's content scaler enlarges them by 1.3 more.
constexpr float TABLET_TILE_SCALE = 0.74f, PHONE_TILE_SCALE = 1.08f;
const Vec2 AVATAR_CELL_SIZE{470, 840}, MOVIE_CELL_SIZE{530, 760}, CLOTHES_CELL_SIZE{440, 660}, ITEM_CELL_SIZE{230};

// `name` is more than a label: BuildMenu derives the tab's node name and both its sprite paths
// from it, so "Movies" needs the pictures "Shop/TabMovies" and "Shop/TabMoviesOn". Only `caption`
// is shown to the player.
struct Tab {
  ShopMenuItem item;
  const char* name;
  const char* caption;
};
const Tab TABS[] = {{ShopMenuItem::Highlights, "Highlights", "Destaques"},
                    {ShopMenuItem::Avatar, "Avatar", "Avatar"},
                    {ShopMenuItem::Movies, "Movies", "Filmes"},
                    {ShopMenuItem::OtherItems, "OtherItems", "Outros"}};

/// A price or "COMPRADO" on a green pill.
Ref<Label> PriceLabel(Node parent, Vec2 position, float width) {
  const Node pill = Kit::Pill(parent, {width, 96}, Kit::GREEN).At(Anchor::CENTER, position).SetName("Price");
  Kit::Icon(pill, "check", 56).At(Anchor::LEFT, {52, 0});
  // The label is 110 narrower than the pill and sits 26 right of its middle to clear the check
  // mark. In a pill 290 wide it spans -64 to 116, while the check ends at about -65.
  const Widget<Label> label =
      Kit::Title(pill, "", 50, Color::Hex(0x1E7A2A)).Place(Anchor::CENTER, {26, 0}, {width - 110, 90});
  label->wrap = false;
  return label;
}

// The badge starts hidden. The Setup of the cell that holds it decides whether to show it, once
// the tile's picture has loaded.
Node NewBadge(Node parent) {
  const Widget<Image> badge = Kit::Tag(parent, {.text = "NOVO", .icon = "star", .color = Kit::RED, .size = 76});
  Idle::Add(badge.At(Anchor::TOP_LEFT, {90, -16}).SetAngle(8), {.pulse = 0.06f, .period = 1, .unscaled = true});
  return badge.SetName("NewBadge").SetActive(false);
}

/// A picture window whose content is a spinner until the picture arrives.
Widget<Image> Placeholder(Node parent, Color color) {
  const Widget<Image> placeholder = Kit::Rounded(parent, {0, 0}, color, 36).Stretch().SetName("Placeholder");
  Kit::Spinner(placeholder, 110, WHITE);
  return placeholder;
}

// The two scales look far apart but end up close: an avatar tile 840 high becomes 907.2 on a
// phone, and on a tablet 621.6, which the content scaler's 1.3 brings to about 808.
float TileScale() { return Marrek::Devices::DeviceInfo::isTablet() ? TABLET_TILE_SCALE : PHONE_TILE_SCALE; }

/// The width of the interface on this screen, which is at least 4:3.
float ScreenWidth() {
  const Vec2 screen = Screen::Size();
  // The width follows from the screen's proportions at the canvas's fixed reference height, so it
  // is in interface units, not pixels. The inner max keeps a screen of zero height from dividing
  // by zero.
  return std::max(Canvas::REFERENCE_HEIGHT * 4 / 3, Canvas::REFERENCE_HEIGHT * screen.x / std::max(screen.y, 1.0f));
}

// The dialog

void BuildMenu(Node panel, ShopMenuController& menu) {
  // The column's middle lies half its width plus 50 from the left edge, which leaves a margin of
  // 50. Four tabs of 212 with three gaps of 26 take 926 of the 980 available, so a fifth tab would
  // not fit at this size.
  const Node column =
      Layout::Column(panel, {.spacing = 26}).Place(Anchor::LEFT, {MENU_WIDTH / 2 + 50, -40}, {MENU_WIDTH, AREA_HEIGHT});
  for (const Tab& tab : TABS) {
    const Widget<Image> card = Kit::Card(column, TAB_SIZE).SetName(std::string(tab.name) + "Tab");
    auto& menuButton = card.Add<ShopMenuButton>();
    menuButton.MenuItem = tab.item;
    menuButton._selectedBgImage =
        Kit::Rounded(card, TAB_SIZE - Vec2(24, 30), Kit::ORANGE, 40).At(Anchor::CENTER, {0, 6});
    menuButton._iconImage = Ui::Picture(card, "", {110, 110}).At(Anchor::CENTER, {0, 30});
    menuButton._iconImage->fit = ImageFit::Contain;
    menuButton._defaultSprite = std::string("Shop/Tab") + tab.name;
    menuButton._selectedSprite = std::string("Shop/Tab") + tab.name + "On";
    Kit::Text(card, tab.caption, 52, Kit::INK).Place(Anchor::CENTER, {0, -58}, {TAB_SIZE.x - 30, 66});
    // `menuButton` is itself a reference to the component on the card, so the lambda captures that
    // component and not a variable that ends with this pass of the loop.
    card.Add<Button>().onClick.Connect(menu, [&menu, &menuButton] { menu.OnMenuButtonPressed(menuButton); });
    menu._menuButtons.push_back(menuButton);
  }
}

// Builds the dialog from the outside in and ties its three controllers together: the menu knows
// the content, the content knows the dialog, and the dialog knows the content. The content must
// therefore exist before the menu is wired. Tiles and details dialogs are passed as addresses.
void BuildShopDialog(Node root) {
  auto& dialog = root.Add<ShopDialogManager>();
  dialog._movieDetailsDialogAlternativeReference = Videos::ShopMovieDetailsDialogAlt::ADDRESSABLE_PATH;
  dialog._shopAvatarDetailsDialogReference = ShopAvatarInappDetailsDialog::ADDRESSABLE_PATH;
  // With an interface 2600 wide the dialog takes 2360; at 2000 it would get 1760 and is held at
  // 1800, and at 3000 it would get 2760 and is held at 2700.
  const float width = std::clamp(ScreenWidth() - DIALOG_MARGIN, NARROWEST_DIALOG, WIDEST_DIALOG);
  const Node panel = Kit::DialogPanel(root, {.title = "Loja", .size = {width, DIALOG_HEIGHT}, .color = Kit::VIOLET});
  Kit::CloseButton(panel)->onClick.Connect(dialog, &ShopDialogManager::OnBackButtonPressed);
  // The title leaves the corner on the left to the coins.
  panel.Find("Title").SetSize({TITLE_WIDTH, panel.Find("Title").Size().y});
  const Kit::Labelled coins = Kit::CoinCounter(panel).At(Anchor::TOP_LEFT, {280, -10});
  // The counter is added to the label's own object, not to the coin plate around it.
  coins.label->Object().Add<ShopCoinsCounter>();

  // The 150 is three margins of 50: left of the menu, between the menu and the well, and right of
  // the well. A dialog 1800 wide leaves 1350 for the tiles, one of 2700 leaves 2250.
  const float areaWidth = width - MENU_WIDTH - 150;
  const Node well = Kit::Rounded(panel, {areaWidth, AREA_HEIGHT}, Kit::LILAC, 56)
                        .At(Anchor::RIGHT, {-50 - areaWidth / 2, -40})
                        .SetName("Content");
  auto& content = well.Add<ShopContentController>();
  dialog._contentController = content;
  content._shopDialogManager = dialog;
  content._highlightsListSO = "Shop/Highlights";
  content._otherContentListSO = "Shop/OtherItems";
  content._avatarCellReference = AVATAR_CELL;
  content._movieCellReference = MOVIE_CELL;
  content._contentTransform = Ui::ScrollList(well, HORIZONTAL, {.spacing = 34, .padding = {40, 0, 40, 0}})->content;
  // This is the scaler that TABLET_TILE_SCALE allows for, so the two have to be changed together.
  content._contentTransform.Add<ShopContentScalerComponent>();

  auto& menu = panel.Add<ShopMenuController>();
  menu._contentController = content;
  BuildMenu(panel, menu);
}

// The tiles

/// A tile is drawn at `size`, and shown smaller on a tablet, so that its larger content still fits the area.
Node Drawn(Node root, Vec2 size) {
  // The root takes the scaled size, since that is what the scroll list's row lays out, while the
  // builders go on placing everything in the unscaled measures of `size`.
  root.SetSize(size * TileScale());
  // The scale sits on this child and not on the root, because the helper that instantiates the
  // tiles sets the root's scale to 1 and would wipe it out there.
  return root.AddChild("Drawing").Place(Anchor::CENTER, {0, 0}, size).SetScale(TileScale());
}

void BuildAvatarCell(Node root) {
  const Vec2 size = AVATAR_CELL_SIZE;
  // In the upper part, the cover; below it, the texts and the buttons.
  const Vec2 coverSpot{0, 130}, coverSize{360, 540};
  auto& cell = root.Add<ShopAvatarCell>();
  const Widget<Image> card = Kit::Card(Drawn(root, size), size);
  cell._background = card;
  // ShopAvatarCell::Setup does not hide this placeholder. It lies in a node of its own before
  // "Content", whose foreground, 430 by 560 at the same spot, covers its 360 by 540 once the
  // content is shown.
  cell.PlaceholderImage = Placeholder(card.AddChild("Waiting").Place(Anchor::CENTER, coverSpot, coverSize), Kit::LILAC);
  // Everything that depends on the product hangs under this one node, so that Setup can hide it
  // and reveal it in a single step.
  cell._contentGO = card.AddChild("Content").Stretch();
  const Node content = cell._contentGO;
  cell._foreground = Kit::Rounded(content, {size.x - 40, 560}, WHITE, 40).At(Anchor::CENTER, coverSpot);
  cell._focusLight = Kit::FocusLight(content, 620).At(Anchor::CENTER, coverSpot);
  const Node window = content.AddChild("Cover").Place(Anchor::CENTER, coverSpot, coverSize);
  cell.ThumbLazyImage = AddLazyPicture(window);
  cell.ThumbImage = cell.ThumbLazyImage->image;
  cell.ThumbImage->fit = ImageFit::Contain;
  cell._itemsBackgroundImage = Kit::Pill(content, {190, 72}, Kit::YELLOW).At(Anchor::CENTER, {120, -150});
  cell._itemCountTMP = Kit::Text(cell._itemsBackgroundImage->Object(), "", 44, Kit::INK).Stretch();
  cell._titleTMP = Kit::Title(content, "", 70).Place(Anchor::CENTER, {0, -226}, {size.x - 30, 90});
  cell._descriptionTMP = Kit::Text(content, "", 42, WHITE).Place(Anchor::CENTER, {0, -298}, {size.x - 40, 64});
  cell._priceTMP = PriceLabel(content, {-70, -378}, 290);
  const Widget<Button> details = Kit::Button(content, {.icon = "info", .color = Kit::SKY, .size = 110})
                                     .At(Anchor::CENTER, {158, -378})
                                     .SetName("DetailsButton");
  details->onClick.Connect(cell, &ShopAvatarCell::OnDetailsButtonPressed);
  cell.BadgeNewGO = NewBadge(content);
  cell.CellButton = root.Add<Button>();
  // At a scale of 1 the tile does not shrink under a press. Setup also makes this button not
  // interactable, which leaves the details button as the part that responds.
  cell.CellButton->pressedScale = 1;
}

void BuildMovieCell(Node root) {
  const Vec2 size = MOVIE_CELL_SIZE;
  auto& cell = root.Add<ShopMovieCell>();
  const Widget<Image> card = Kit::Card(Drawn(root, size), size);
  Idle::Add(card, {.bob = 5, .period = 3.2f, .unscaled = true});
  // The poster is 490 by 704 and sits 8 above the middle, so the card shows 20 above it and 36
  // below.
  const Node window = card.AddChild("Poster").Place(Anchor::CENTER, {0, 8}, size - Vec2(40, 56));
  window.Add<Mask>();
  Kit::Rounded(window, {0, 0}, WHITE, 36).Stretch();
  cell.PlaceholderImage = Placeholder(window, Kit::SKY);
  cell.ThumbLazyImage = AddLazyPicture(window);
  cell.ThumbImage = cell.ThumbLazyImage->image;
  cell.ThumbImage->fit = ImageFit::Cover;
  // The picture is added after the placeholder and would lie over the spinner while still empty,
  // so it stays disabled until the callback in Setup enables it.
  cell.ThumbImage->SetEnabled(false);
  const Widget<Image> play = Kit::Pill(card, {140, 140}, Kit::GREEN).At(Anchor::BOTTOM_RIGHT, {-80, 80});
  Kit::Icon(play, "play", 84).At(Anchor::CENTER, {6, 0});
  cell.BadgeNewGO = NewBadge(card);
  cell.CellButton = root.Add<Button>();
  cell.CellButton->onClick.Connect(cell, &ShopMovieCell::OnCellButtonPressed);
  root.SetName("MovieCell");
}

void BuildClothesCell(Node root) {
  const Vec2 size = CLOTHES_CELL_SIZE;
  auto& cell = root.Add<ShopMVClothesCell>();
  const Widget<Image> card = Kit::Card(Drawn(root, size), size);
  const Node window = Kit::Rounded(card, {size.x - 40, 400}, Kit::LILAC, 40).At(Anchor::CENTER, {0, 110});
  Kit::Rays(window, 480, {1, 1, 1, 0.7f});
  cell.PlaceholderImage = Placeholder(window, Kit::PINK);
  const Node picture = window.AddChild("Picture").Place(Anchor::CENTER, {0, 0}, {360, 360});
  cell.ThumbLazyImage = AddLazyPicture(picture);
  cell.ThumbImage = cell.ThumbLazyImage->image;
  cell.ThumbImage->fit = ImageFit::Contain;
  cell.ThumbImage->SetEnabled(false);
  // The idle motion is on the picture's node alone, so the window and its rays stay still behind
  // the floating clothes.
  Idle::Add(picture, {.bob = 8, .sway = 2, .period = 2.6f, .unscaled = true});
  cell._titleTMP = Kit::Text(card, "", 64, Kit::INK).Place(Anchor::CENTER, {0, -150}, {size.x - 30, 90});
  cell._titleTMP->Object().SetActive(false);
  cell._priceTMP = PriceLabel(card, {0, -250}, 300);
  cell._priceTMP->Object().SetActive(false);
  cell.BadgeNewGO = NewBadge(card);
  // The button sits on the tile's root, so when Setup switches the button's object off and on, it
  // hides and shows the whole tile.
  cell.CellButton = root.Add<Button>();
  cell.CellButton->pressedScale = 0.97f;
  cell.CellButton->onClick.Connect(cell, &ShopMVClothesCell::OnCellButtonPressed);
}

void BuildItemCell(Node root) {
  // Unlike the shop's tiles, this one is not passed through Drawn, so it keeps its 230 by 230 on
  // phones and tablets alike.
  auto& cell = root.SetSize(ITEM_CELL_SIZE).Add<ShopAvatarItemCell>();
  const Widget<Image> card = Kit::Card(root, ITEM_CELL_SIZE);
  const Node picture = card.AddChild("Thumb").Place(Anchor::CENTER, {0, 0}, ITEM_CELL_SIZE - Vec2(36));
  cell._thumbLazyImage = AddLazyPicture(picture);
  cell._thumbLazyImage->image->fit = ImageFit::Contain;
}

// The details

void BuildAvatarDetails(Node root) {
  // This builder connects no clicks itself: the close, buy and advert buttons are handed to the
  // dialog through its fields.
  auto& dialog = root.Add<ShopAvatarInappDetailsDialog>();
  dialog.CellPrefabReference = ITEM_CELL;
  // A little narrower than the shop, which it stands over.
  const float width = std::clamp(ScreenWidth() - DIALOG_MARGIN - 300, NARROWEST_DIALOG, WIDEST_DIALOG - 400);
  const Node panel = Kit::DialogPanel(root, {.title = "Pacote", .size = {width, 1150}, .color = Kit::VIOLET});
  dialog.CloseButton = Kit::CloseButton(panel);

  const Node cover = Kit::Rounded(panel, {480, 700}, Kit::LILAC, 48).At(Anchor::LEFT, {300, 20});
  Kit::Rays(cover, 700, {1, 1, 1, 0.8f});
  const Node window = cover.AddChild("Cover").Place(Anchor::CENTER, {0, 0}, {440, 660});
  dialog.CoverLazyImage = AddLazyPicture(window);
  dialog.CoverLazyImage->image->fit = ImageFit::Contain;
  dialog.CoverCG = window.Add<CanvasGroup>();

  // Right of the cover, the texts, the items and the button.
  const float left = -width / 2 + 620, right = width / 2 - 90;
  // The width cancels out of RIGHT_X, which is 265 for any panel; only RIGHT_WIDTH grows, as the
  // width less 710. A panel 1800 wide gives 1090, one of 2300 gives 1590.
  const float RIGHT_X = (left + right) / 2, RIGHT_WIDTH = right - left;
  dialog.TitleTMP =
      Kit::Text(panel, "", 84, Kit::INK, Align::Left).Place(Anchor::CENTER, {RIGHT_X, 390}, {RIGHT_WIDTH, 110});
  const Node count = Kit::Pill(panel, {260, 84}, Kit::YELLOW).At(Anchor::CENTER, {right - 140, 270});
  dialog.ItemCountTMP = Kit::Text(count, "", 44, Kit::INK).Stretch();
  // The description ends 300 short of the right edge to leave room for the count's pill, whose
  // left side is 270 from that edge. Widening either one uses up the gap of 30 between them.
  dialog.DescriptionTMP = Ui::Text(panel, "", {.size = 50, .color = Kit::SOFT_INK, .align = Align::Left, .plain = true})
                              .Place(Anchor::CENTER, {RIGHT_X - 150, 250}, {RIGHT_WIDTH - 300, 170});
  const Node well = Kit::Rounded(panel, {RIGHT_WIDTH + 40, 320}, Kit::LILAC, 48).At(Anchor::CENTER, {RIGHT_X, -40});
  dialog.ContentTransform = Ui::ScrollList(well, HORIZONTAL, {.spacing = 24, .padding = {30, 0, 30, 0}})->content;
  dialog.InstructionsTMP = Kit::Text(panel, "Use estes itens no seu avatar!", 46, Kit::SOFT_INK)
                               .Place(Anchor::CENTER, {RIGHT_X, -250}, {RIGHT_WIDTH, 70});

  const Widget<Button> buy = Kit::Button(panel, {.text = " ", .icon = "check", .color = Kit::GREEN, .size = {560, 170}})
                                 .At(Anchor::CENTER, {RIGHT_X, -400})
                                 .SetName("BuyButton");
  dialog.BuyButton = buy;
  // The price is written into the button's own label, found by the node name "Text", so this line
  // depends on the name the kit gives that node.
  dialog.PriceTMP = buy.Find("Text").Get<Label>();
  // The advert button has the same spot and size as the buy button and starts hidden. Whoever
  // shows one has to hide the other, or they lie on top of each other.
  dialog.RewardedAdButton =
      Kit::Button(panel, {.text = "Assistir", .icon = "advert", .color = Kit::ORANGE, .size = {560, 170}})
          .At(Anchor::CENTER, {RIGHT_X, -400})
          .SetActive(false);
  dialog.AdLoadingTMP = Kit::Text(panel, "Carregando anúncio...", 40).Place(Anchor::CENTER, {RIGHT_X, -510}, {600, 60});
}

void BuildMovieDetails(Node root) {
  auto& dialog = root.Add<ShopMovieDetailsDialog>();
  const Node panel = Kit::DialogPanel(root, {.title = "Hora do filme!", .size = {1850, 1060}, .color = Kit::SKY});
  Kit::CloseButton(panel)->onClick.Connect(dialog, &ShopMovieDetailsDialog::OnCloseButtonPressed);
  // 928 by 522 is exactly 16:9, so a picture of that shape fills the poster under ImageFit::Cover
  // without losing its edges.
  const Node poster = Kit::Rounded(panel, {928, 522}, Kit::LILAC, 40).At(Anchor::CENTER, {-390, 100});
  poster.Add<Mask>();
  // The returned placeholder is not kept, so nothing here can hide it later; the poster is added
  // after it and is drawn over the spinner.
  Placeholder(poster, Kit::SKY);
  dialog._posterLazyImage = AddLazyPicture(poster);
  dialog._posterLazyImage->image->fit = ImageFit::Cover;
  const Node logo = panel.AddChild("Logo").Place(Anchor::CENTER, {490, 290}, {700, 300});
  dialog._logoLazyImage = AddLazyPicture(logo);
  dialog._logoLazyImage->image->fit = ImageFit::Contain;
  dialog._descriptionTMP =
      Ui::Text(panel, "", {.size = 48, .color = Kit::SOFT_INK, .align = Align::Left, .plain = true})
          .Place(Anchor::CENTER, {490, -20}, {720, 300});
  dialog._castTMP = Ui::Text(panel, "", {.size = 42, .color = Kit::INK, .align = Align::Left, .plain = true})
                        .Place(Anchor::CENTER, {490, -250}, {720, 120});
  // The two buttons stand side by side under the poster and meet at -360: this one spans -840 to
  // -360, the trailer's -360 to 60. Each is connected now but starts hidden, and the dialog holds
  // both so that it can show them.
  const Widget<Button> movie =
      Kit::Button(panel, {.text = "Assistir", .icon = "play", .color = Kit::GREEN, .size = {480, 190}})
          .At(Anchor::CENTER, {-600, -330});
  movie->onClick.Connect(dialog, &ShopMovieDetailsDialog::OnMovieButtonPressed);
  dialog._movieButton = movie.SetActive(false);
  const Widget<Button> trailer =
      Kit::Button(panel, {.text = "Trailer", .icon = "video", .color = Kit::ORANGE, .size = {420, 190}})
          .At(Anchor::CENTER, {-150, -330});
  trailer->onClick.Connect(dialog, &ShopMovieDetailsDialog::OnTrailerButtonPressed);
  dialog._trailerButton = trailer.SetActive(false);
}

}  // namespace

// The picture starts without a sprite and stretches over `parent`, so the parent's size decides
// the picture's. The LazyImage sits on the image's own object and is given that image here, before
// a caller can start a load. Callers that want another fit may also set it afterwards through
// `image`.
LazyImage& AddLazyPicture(Node parent, ImageFit fit) {
  const Widget<Image> image = Ui::Picture(parent, "").Stretch();
  image->fit = fit;
  auto& lazy = image.Add<LazyImage>();
  lazy.image = image;
  return lazy;
}

// Has to run before a shop dialog or tile is asked for by its address, and before the films' combo
// dialog makes its tiles, since that dialog gets both its template and its way of making them from
// the static fields set here.
void RegisterShop() {
  Templates::Register(ShopDialogManager::ADDRESSABLE_PATH, BuildShopDialog, PACKAGE);
  Templates::Register(AVATAR_CELL, BuildAvatarCell, PACKAGE);
  Templates::Register(MOVIE_CELL, BuildMovieCell, PACKAGE);
  Templates::Register(CLOTHES_CELL, BuildClothesCell, PACKAGE);
  Templates::Register(ITEM_CELL, BuildItemCell, PACKAGE);
  Templates::Register(ShopAvatarInappDetailsDialog::ADDRESSABLE_PATH, BuildAvatarDetails, PACKAGE);
  Templates::Register(ShopMovieDetailsDialog::ADDRESSABLE_PATH, BuildMovieDetails, PACKAGE);

  // The films' combo shows its films with these tiles, which do nothing when pressed.
  Videos::ShopMovieComboDetailsDialog::_movieCellReference = MOVIE_CELL;
  Videos::ShopMovieComboDetailsDialog::InstantiateMovieCell = [](const ObjectTemplate& cell, Node parent,
                                                                 const MoviesInappsAsset& movie) {
    // The empty callback takes the place of the tile's action, and the tile that the helper
    // returns is dropped, as the parent already holds it.
    ShopCellHelper::InstantiateMovieCell(cell, parent, movie, {});
  };
}

// The button needs a child named "Icon" with an Image on it, which is looked up here once and kept
// by the ShopInstantiator.
void BuildShopButton(Widget<Button> button) {
  auto& shop = button.Add<ShopInstantiator>();
  shop.buttonShop = button;
  shop.imageIconShop = button.Find("Icon").Get<Image>();
  button->onClick.Connect(shop, &ShopInstantiator::InstantiateShop);
}

}  // namespace Vantor::Kelvaro::Shop
