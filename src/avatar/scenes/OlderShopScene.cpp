// The framework's simpler shop: its dialog, its cards and the details of a pack.
#include "avatar/scenes/ShopScenes.h"
#include "avatar/shop/ShopDialog.h"
#include "engine/animation/Idle.h"
#include "engine/core/Stage.h"
#include "framework/ui/kit/Kit.h"
#include "framework/ui/kit/Styled.h"
#include "videos/movies/MoviesSection.h"

namespace Vantor::Marrek::Shop {
namespace {

using namespace Kelvaro::Application::SlimeUI;

// Each name is both the key in RegisterOlderShop and the prefab name handed to a tab or dialog.
// Sharing the constant keeps the two from drifting apart.
constexpr char PACK_CARD[] = "Shop/AvatarPackElement", MOVIE_CARD[] = "Shop/MovieShopElement",
               PACK_ITEM[] = "Shop/AvatarPackIndividualItem";
const Vec2 PACK_CARD_SIZE{520, 800}, MOVIE_CARD_SIZE{480, 800};

// Contain keeps the whole picture visible inside its frame; BuildMovieCard changes this for
// posters.
LazyImage& AddLazyPicture(Node parent) { return Kelvaro::Shop::AddLazyPicture(parent, ImageFit::Contain); }

// Marks a pack as owned. Both callers put it on the same spot as their buy button.
Widget<VNButton> OwnedButton(Node parent) {
  return Kit::StyledButton(parent, {.text = "Seu!", .icon = "check", .size = VNButtonSize::SM, .width = 300});
}

// Builds the frame of a pack card and hands its parts to AvatarPackElement. Cover, title,
// description and item count stay empty here.
void BuildPackCard(Node root) {
  auto& card = root.SetSize(PACK_CARD_SIZE).Add<AvatarPackElement>();
  card.Background = Kit::Card(root, PACK_CARD_SIZE);
  card.Glow = Ui::Picture(root, "Kit/Glow", {560, 560}).At(Anchor::CENTER, {0, 140});
  card.Foreground = Kit::Rounded(root, {PACK_CARD_SIZE.x - 50, 150}, WHITE, 40).At(Anchor::CENTER, {0, -230});
  card.Cover = AddLazyPicture(root.AddChild("Cover").Place(Anchor::CENTER, {0, 140}, {320, 480}));
  card.Title = Kit::Title(root, "", 56).Place(Anchor::CENTER, {0, -190}, {480, 76});
  card.Description = Kit::Text(root, "", 36).Place(Anchor::CENTER, {0, -260}, {470, 60});
  card.TagItems = Kit::Pill(root, {200, 70}, WHITE).At(Anchor::TOP_RIGHT, {-120, -50});
  // Being a child of the pill, the count stretches to its size and moves with it.
  card.ItensText = Kit::Text(card.TagItems->Object(), "", 36).Stretch();
  card.NewTag =
      Kit::Tag(root, {.text = "NOVO", .icon = "star", .color = Kit::RED, .size = 70}).At(Anchor::TOP_LEFT, {100, -40});
  card.BuyButton = Kit::StyledButton(root, {.text = " ", .icon = "money", .size = VNButtonSize::SM, .width = 300})
                       .At(Anchor::CENTER, {0, -340});
  // Shares the spot {0, -340} with BuyButton. The builder hides neither, so which one shows is
  // left to the card's component.
  card.PackUnlockedButton = OwnedButton(root).At(Anchor::CENTER, {0, -340});
  // The button on the root makes the whole card clickable, apart from the buy button's own click.
  card.CardButton = root.Add<Button>();
}

void BuildMovieCard(Node root) {
  auto& card = root.SetSize(MOVIE_CARD_SIZE).Add<MovieShopElement>();
  Kit::Card(root, MOVIE_CARD_SIZE);
  // The mask clips the poster to this 420 by 606 window, with the rounded sky panel beneath it as
  // the ground.
  const Node window = root.AddChild("Poster").Place(Anchor::CENTER, {0, 80}, {420, 606});
  window.Add<Mask>();
  Kit::Rounded(window, {0, 0}, Kit::SKY, 30).Stretch();
  card.Poster = AddLazyPicture(window);
  // Must come after AddLazyPicture, which sets Contain. Cover fills the window and crops the rest:
  // a square poster grows to 606 by 606 and loses 186 of its width.
  card.Poster->image->fit = ImageFit::Cover;
  // Sits on the poster window only, so opening the details and pressing the button below stay
  // separate.
  card.DetailBtn = window.Add<Button>();
  card.BuyButton = Kit::StyledButton(root, {.text = "Assistir", .icon = "play", .size = VNButtonSize::SM, .width = 300})
                       .At(Anchor::CENTER, {0, -320});
}

// The 180 thumbnail leaves a margin of 20 on each side of the 220 card.
void BuildPackItem(Node root) {
  auto& item = root.SetSize({220, 220}).Add<AvatarPackIndividualItem>();
  Kit::Card(root, {220, 220});
  item.Cover = AddLazyPicture(root.AddChild("Thumb").Place(Anchor::CENTER, {0, 0}, {180, 180}));
}

/// A tab's two buttons, resting and chosen, in one place.
std::pair<Ref<Button>, Ref<Button>> TabButtons(Node row, const std::string& text, const std::string& icon) {
  // The row lays out this fixed place rather than the buttons, so swapping the resting button for
  // the chosen one does not shift the other tabs.
  const Node place = row.AddChild(text).SetSize({420, 150});
  const Widget<Button> plain =
      Kit::Button(place, {.text = text, .icon = icon, .color = Kit::PAPER, .size = {400, 130}}).SetName(text + "Tab");
  const Widget<Button> chosen =
      Kit::Button(place, {.text = text, .icon = icon, .color = Kit::ORANGE, .size = {400, 130}});
  return {plain, chosen};
}

// Builds the dialog and fills its Tabs list in index order: Plan 0, Avatar 1, Movies 2, Coins 3.
// Keep the order of the pushes and the index values in step when adding a tab.
void BuildShopDialog(Node root) {
  auto& dialog = root.Add<ShopDialog>();
  const Node panel = Kit::DialogPanel(root, {.title = "Loja", .size = {1850, 1250}, .color = Kit::VIOLET});
  dialog.closeButton = Kit::CloseButton(panel);
  dialog.closeButton->onClick.Connect(dialog, &BaseUI::BaseDialog::AnimateDialogExitV2);
  // Both content tabs below take this safe area from the dialog, so it has to be set before they
  // are built.
  dialog.safeArea = root.Find("Backdrop").Add<BaseUI::SafeArea>();

  const Node tabs = Layout::Row(panel, {.spacing = 30}).Place(Anchor::TOP, {0, -200}, {900, 150});
  const Node area = Kit::Rounded(panel, {1750, 900}, Kit::LILAC, 56).At(Anchor::BOTTOM, {0, 500});
  // Returns the page, which carries the tab component, and the scroll content inside it, where the
  // cards go.
  const auto content = [&](const char* name) {
    const Node page = area.AddChild(name).Stretch();
    return std::pair{page, Ui::ScrollList(page, HORIZONTAL, {.spacing = 30, .padding = {30, 0, 30, 0}})->content};
  };

  // Tabs stand at the places of their names; this shop has no plans and sells no coins, so those two stay hidden.
  const Node unused = panel.AddChild("Unused").SetActive(false);
  const auto unusedTab = [&](const char* name, int index, ShopTabName tabName) {
    const auto [button, active] = TabButtons(unused, name, "lock");
    // An unused tab still gets real buttons and a TabContent, so its entry in the list has the
    // same parts as the others. The inactive parent keeps all of it out of sight.
    dialog.Tabs.push_back({name, index, tabName, button, active, unused.AddChild(name).Add<TabContent>()});
  };
  unusedTab("Plan", 0, ShopTabName::Plan);

  const auto [avatarPage, avatarRow] = content("TabAvatar");
  auto& avatar = avatarPage.Add<TabAvatar>();
  avatar.Content = avatarRow;
  avatar.avatarPackElementPrefab = PACK_CARD;
  avatar.safeArea = dialog.safeArea;
  const auto [avatarButton, avatarActive] = TabButtons(tabs, "Avatar", "shirt");
  dialog.Tabs.push_back({"Avatar", 1, ShopTabName::Avatar, avatarButton, avatarActive, avatar});

  const auto [moviesPage, moviesRow] = content("TabMovies");
  moviesPage.Add<Kelvaro::Videos::MoviesManager>();
  auto& movies = moviesPage.Add<TabMovies>();
  movies.Content = moviesRow;
  movies.movieElementPrefab = MOVIE_CARD;
  movies.safeArea = dialog.safeArea;
  // The visible text differs from the tab's name: the buttons read Filmes while the entry below is
  // called Movies.
  const auto [moviesButton, moviesActive] = TabButtons(tabs, "Filmes", "video");
  dialog.Tabs.push_back({"Movies", 2, ShopTabName::Movies, moviesButton, moviesActive, movies});
  unusedTab("Coins", 3, ShopTabName::Coins);
}

// Cover and focus light share one spot at the left; texts, item list and buttons are centred on x
// 300 to the right of it. The item list gets its cards by the PACK_ITEM name.
void BuildPackDetails(Node root) {
  auto& dialog = root.Add<AvatarPackDetailsDialog>();
  dialog.PackItemPrefab = PACK_ITEM;
  const Node panel = Kit::DialogPanel(root, {.title = "Pacote", .size = {1850, 1150}, .color = Kit::VIOLET});
  Kit::CloseButton(panel)->onClick.Connect(dialog, &BaseUI::BaseDialog::AnimateDialogExitV2);
  dialog.focusLight = Kit::FocusLight(panel, 760).At(Anchor::LEFT, {330, 20});
  dialog.Cover = AddLazyPicture(panel.AddChild("Cover").Place(Anchor::LEFT, {330, 20}, {440, 660}));
  dialog.Title = Kit::Text(panel, "", 84, Kit::INK, Align::Left).Place(Anchor::CENTER, {300, 390}, {1150, 110});
  dialog.ItensText = Kit::Text(panel, "", 48, Kit::ORANGE, Align::Left).Place(Anchor::CENTER, {300, 300}, {1150, 70});
  dialog.Description = Ui::Text(panel, "", {.size = 50, .color = Kit::SOFT_INK, .align = Align::Left, .plain = true})
                           .Place(Anchor::CENTER, {300, 180}, {1150, 160});
  const Node well = Kit::Rounded(panel, {1190, 320}, Kit::LILAC, 48).At(Anchor::CENTER, {300, -80});
  const Widget<ScrollView> scroll = Ui::ScrollList(well, HORIZONTAL, {.spacing = 24, .padding = {30, 0, 30, 0}});
  // The dialog keeps the scroll view as well as its content, the node that receives the items.
  dialog.contentScrollRect = scroll;
  dialog.Content = scroll->content;
  // This wrapper lets the buy button be shown or hidden as one object. Because it stretches over
  // the panel, {300, -380} inside it is the same place as for the owned button, which hangs on the
  // panel directly.
  dialog.buyButtonGO = panel.AddChild("Buy").Stretch();
  dialog.buyButton = Kit::StyledButton(dialog.buyButtonGO, {.text = " ", .icon = "money", .width = 420})
                         .At(Anchor::CENTER, {300, -380});
  dialog.packUnlockedButton = OwnedButton(panel).At(Anchor::CENTER, {300, -380});
}

}  // namespace

// Tabs and dialogs know their cards only by name, so the cards must be registered before a dialog
// creates one; the order of these calls does not matter for that.
void RegisterOlderShop() {
  Templates::Register(ShopDialog::TEMPLATE, BuildShopDialog);
  Templates::Register(AvatarPackDetailsDialog::TEMPLATE, BuildPackDetails);
  Templates::Register(PACK_CARD, BuildPackCard);
  Templates::Register(MOVIE_CARD, BuildMovieCard);
  Templates::Register(PACK_ITEM, BuildPackItem);
}

}  // namespace Vantor::Marrek::Shop
