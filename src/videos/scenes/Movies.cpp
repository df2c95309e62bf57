/*
 * Builds the shelf of films, the covers on it and the three dialogs that show a film or a set of
 * films. The shelf knows its covers only by template name, so RegisterMovies has to run before a
 * cover can be made. The two details dialogs share a frame with the poster at the left and texts
 * placed by height at the right. In each builder the picture lies over a placeholder and starts
 * out unseen, so the placeholder is what shows at first.
 */
#include "engine/animation/Idle.h"
#include "framework/ui/kit/Styled.h"
#include "videos/movies/MovieDialogs.h"
#include "videos/movies/MoviesSection.h"
#include "videos/scenes/Parts.h"

namespace Vantor::Kelvaro::Videos {
namespace {

using Marrek::Components::LazyImage;

constexpr char TABLET_COVER[] = "Videos/MovieElement", PHONE_COVER[] = "Videos/MovieElementSmart";
/// Holds the films' pictures.
constexpr char PACKAGE[] = "movies";
// The f matters: with two integers the division would give 0 and the covers would have no width.
constexpr float COVER_ASPECT = 720 / 1040.0f;
const Vec2 DIALOG_SIZE{1850, 1060}, POSTER_SIZE{928, 522};
/// The middle of the details' left and right column.
constexpr float POSTER_X = -390, TEXT_X = 490, TEXT_WIDTH = 720;

/// What stands in for a picture that has not been downloaded.
Node AddPlaceholder(Node window) {
  const Node placeholder = Kit::Rounded(window, {0, 0}, Kit::VIOLET, 28).Stretch().SetName("Placeholder");
  Ui::Picture(placeholder, "Videos/Cells/Clapper").At(Anchor::CENTER, {0, 60});
  return placeholder;
}

LazyImage& AddLazyPicture(Node window) {
  const Widget<Image> image = Ui::Picture(window, "").Stretch();
  image->fit = ImageFit::Cover;
  auto& lazy = image.Add<LazyImage>();
  // The loader sits on the same node as the image it fills. The image is visible when this
  // returns, so the callers hide it in their own way.
  lazy.image = image;
  return lazy;
}

void BuildCover(Node root, float height) {
  // The height decides everything: 620 gives a picture about 429 wide, and a root of about 473 by
  // 682 with the card's margin.
  const Vec2 picture(height * COVER_ASPECT, height);
  auto& cover = root.SetSize(picture + Vec2(44, 62)).Add<MovieElement>();
  root.Add<Button>().onClick.Connect(cover, &MovieElement::DetailsClick);
  const Node card = Kit::Card(root, root.Size());
  // The card bobs and not the root, so the motion does not disturb the position that a list gives
  // to the root.
  Idle::Add(card, {.bob = 6, .period = 3.6f});
  // The order inside is the drawing order: the placeholder with its title first, then the picture
  // that covers it once enabled.
  PictureWindow(card, picture, [&](Node window) {
    cover.placeholderTitle =
        Kit::Title(AddPlaceholder(window), "", 54).Place(Anchor::BOTTOM, {0, 140}, {picture.x - 40, 220});
    cover.placeholderTitle->plain = true;
    cover.Cover = AddLazyPicture(window);
    cover.Cover->image->SetEnabled(false);
  }).SetAnchoredPosition({0, 9});
}

/// The frame that both details dialogs have: a poster at the left. Answers the panel.
Node DetailsPanel(Node root, const std::function<void(Node)>& fillPoster) {
  const Node panel = Kit::DialogPanel(root, {.title = "Hora do filme!", .size = DIALOG_SIZE});
  // The poster reaches from -390 - 464 = -854 to 74, and the text column from 490 - 360 = 130 to
  // 850. Both fit in the panel's half width of 925, with 56 between them.
  PictureWindow(panel, POSTER_SIZE, fillPoster).SetAnchoredPosition({POSTER_X, 100});
  const Node popcorn = Ui::Picture(panel, "Videos/Cells/Popcorn").At(Anchor::BOTTOM_LEFT, {110, 170});
  Idle::Add(popcorn.SetAngle(10), {.sway = 4, .unscaled = true});
  return panel;
}

/// A text of the right column, between two heights above the panel's middle.
Ref<Label> DetailsText(Node panel, float top, float bottom, float size, Color color) {
  // Heights count upwards from the middle, so `top` must be the larger number. The title's 380 and
  // 160 give a box 220 high with its middle at 270.
  return Ui::Text(panel, "", {.size = size, .color = color, .align = Align::Left, .plain = true})
      .Place(Anchor::CENTER, {TEXT_X, (top + bottom) / 2}, {TEXT_WIDTH, top - bottom});
}

void BuildDetails(Node root) {
  auto& dialog = root.Add<ShopMovieDetailsDialogAlt>();
  const Node panel = DetailsPanel(root, [&](Node window) {
    dialog._placeholder = AddPlaceholder(window);
    dialog._posterLazyImage = AddLazyPicture(window);
    dialog._posterCanvasGroup = dialog._posterLazyImage->Object().Add<CanvasGroup>();
    // Hidden by transparency here, while the covers disable the image. The placeholder shows
    // through until the alpha is raised.
    dialog._posterCanvasGroup->alpha = 0;
  });
  dialog._titleTMP = DetailsText(panel, 380, 160, 84, Kit::INK);
  dialog._descriptionTMP = DetailsText(panel, 140, -230, 56, Kit::SOFT_INK);
  // Added before the cast's text so that it lies behind it. The text spans -265 to -425, with its
  // middle at -345 too, which leaves 15 above and below.
  Kit::Rounded(panel, {TEXT_WIDTH + 50, 190}, Kit::LILAC).At(Anchor::CENTER, {TEXT_X - 5, -345});
  dialog._castTMP = DetailsText(panel, -265, -425, 46, Kit::INK);

  const Widget<Button> play =
      Kit::Button(panel, {.text = "Assistir", .icon = "play", .color = Kit::GREEN, .size = {640, 210}})
          .At(Anchor::CENTER, {POSTER_X + 50, -330});
  play->onClick.Connect(dialog, &ShopMovieDetailsDialogAlt::OnPlayMovieButtonPressed);
  Idle::Add(play, {.pulse = 0.025f, .period = 1.5f, .unscaled = true});
  dialog._movieButton = play.SetActive(false);
  Kit::CloseButton(panel)->onClick.Connect(dialog, &ShopMovieDetailsDialogAlt::OnCloseButtonPressed);
}

void BuildCombo(Node root) {
  auto& dialog = root.Add<ShopMovieComboDetailsDialog>();
  // The shop's film tiles are drawn larger on a phone.
  const float grow = DeviceInfo::isTablet() ? 0 : 80;
  const Node panel = Kit::DialogPanel(root, {.title = "Sessão Pipoca", .size = {1850, 1150 + grow}});
  // The well grows with the panel and moves up by half of that, so its lower edge stays put: 454 -
  // 390 = 64 on a tablet, 494 - 430 = 64 on a phone.
  const Node well = Kit::Rounded(panel, {1762, 780 + grow}, Kit::LILAC, 56).At(Anchor::BOTTOM, {0, 454 + grow / 2});
  dialog._contentTransform = Ui::ScrollList(well, HORIZONTAL, {.spacing = 24, .padding = {30, 0, 30, 0}})->content;
  dialog._itemCounterTMP = Kit::Tag(panel, {.text = " ", .icon = "video", .color = Kit::VIOLET, .size = 116})
                               .At(Anchor::TOP, {0, -210})
                               .Find("Text")
                               .Get<Label>();
  Kit::CloseButton(panel)->onClick.Connect(dialog, &ShopMovieComboDetailsDialog::OnCloseButtonPressed);
}

Ref<Label> Credit(Node panel, const std::string& caption, float top) {
  constexpr float HEIGHT = 90, CAPTION_WIDTH = 190;
  DetailsText(panel, top, top - HEIGHT, 44, Kit::ORANGE)->text = caption;
  // Both labels start out with the whole column. The value is then placed again to make room for
  // the caption: its middle moves from 490 to 585 and its width shrinks to 530, so it begins at
  // 320, which is 190 right of the caption's start.
  const Ref<Label> value = DetailsText(panel, top, top - HEIGHT, 44, Kit::INK);
  value->Object().Place(Anchor::CENTER, {TEXT_X + CAPTION_WIDTH / 2, top - HEIGHT / 2},
                        {TEXT_WIDTH - CAPTION_WIDTH, HEIGHT});
  return value;
}

void BuildOlderDetails(Node root) {
  using namespace Application::SlimeUI;
  root.Add<Marrek::BaseUI::BaseDialog>();
  auto& dialog = root.Add<MovieDetailsDialog>();
  const Node panel = DetailsPanel(root, [&](Node window) {
    // Three layers, from back to front: the placeholder, the raw image and the lazy picture, which
    // is disabled at first.
    AddPlaceholder(window);
    dialog.cover = window.AddChild("Cover").Stretch().Add<RawImage>();
    dialog.coverLazyImage = AddLazyPicture(window);
    dialog.coverLazyImage->image->SetEnabled(false);
  });
  dialog.movieTitle = DetailsText(panel, 380, 170, 80, Kit::INK);
  dialog.sinopseText = DetailsText(panel, 160, -160, 52, Kit::SOFT_INK);
  // Each credit is 90 high, so the next one starts 90 lower.
  dialog.elencoText = Credit(panel, "Elenco", -180);
  dialog.directorText = Credit(panel, "Direção", -270);
  dialog.yearText = Credit(panel, "Ano", -360);
  // This dialog receives its buttons as fields; no click is connected here, unlike in the other
  // two.
  dialog.purchaseButton = Kit::StyledButton(panel, {.text = "Assistir", .icon = "play", .width = 640})
                              .At(Anchor::CENTER, {POSTER_X + 50, -330})
                              .SetName("PurchaseButton");
  dialog.closeButton =
      Kit::StyledButton(panel, {.icon = "close", .type = ButtonType::CIRCLE_COLORED, .color = ColoredColorEnum::pink_3})
          .At(Anchor::TOP_RIGHT, {-45, -40})
          .SetName("CloseButton");
  // Has to come after DetailsPanel: no other call here could have put a node of this name below
  // the root. The scale of 1 keeps the backdrop at its full size while it is pressed.
  dialog.backgroundButton = root.Find("Backdrop").Add<Button>();
  dialog.backgroundButton->pressedScale = 1;
}

}  // namespace

Node BuildMoviesShelf(Node parent) {
  const Node node = parent.AddChild("Movies").Stretch();
  node.Add<CanvasGroup>();
  node.Add<MoviesManager>();
  auto& shelf = node.Add<MoviesSection>();
  shelf.movieElement = TABLET_COVER;
  shelf.movieElementSmart = PHONE_COVER;
  const float spacing = DeviceInfo::isTablet() ? 20 : 70;
  shelf.content = Ui::ScrollList(node, HORIZONTAL, {.spacing = spacing, .padding = {40, 0, 40, 0}})->content;
  return node;
}

void RegisterMovies() {
  // The two covers differ only in height. A builder receives nothing but the root, so the height
  // is bound here.
  Templates::Register(TABLET_COVER, [](Node root) { BuildCover(root, 620); });
  Templates::Register(PHONE_COVER, [](Node root) { BuildCover(root, 690); });
  Templates::Register(ShopMovieDetailsDialogAlt::ADDRESSABLE_PATH, BuildDetails, PACKAGE);
  Templates::Register(ShopMovieComboDetailsDialog::ADDRESSABLE_PATH, BuildCombo, PACKAGE);
  Templates::Register(MovieDetailsDialog::TEMPLATE, BuildOlderDetails);
}

}  // namespace Vantor::Kelvaro::Videos
