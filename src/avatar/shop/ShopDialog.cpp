/*
 * Builds the tabbed shop of packs and films, and the details dialog of a pack. `ShopDialog::Show`
 * has every tab fill its content once, then `Select` merely switches which tab is visible. A
 * pack's card opens `AvatarPackDetailsDialog`, while a film's card passes its place in the list to
 * the `MoviesManager` on the tab's object. Cards are made from copies of the provider's data, and
 * the row's padding is widened by the safe area's margins.
 */
#include "avatar/shop/ShopDialog.h"

#include <algorithm>

#include "app/catalogue/InappsProvider.h"
#include "avatar/data/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "engine/ui/Layout.h"
#include "videos/movies/MoviesSection.h"

namespace Vantor::Marrek::Shop {
namespace {

using Kelvaro::InappsProvider;
using Kelvaro::Application::SlimeUI::ColorCollections;

// Falls back to default margins if there is no safe area or it has no margins yet, so callers need
// no check of their own.
BaseUI::SafeArea::SafeMargins MarginsOf(const Ref<BaseUI::SafeArea>& safeArea) {
  return safeArea && safeArea->safeMargins ? *safeArea->safeMargins : BaseUI::SafeArea::SafeMargins{};
}

void AddMargins(Node content, const Ref<BaseUI::SafeArea>& safeArea) {
  const BaseUI::SafeArea::SafeMargins margins = MarginsOf(safeArea);
  if (const Ref<LineLayout> row = content.Get<LineLayout>()) {
    // The margin is added to the padding that is there, so a second call on the same row would
    // widen it again: 10 with a margin of 40 becomes 50, then 90.
    row->padding.left += static_cast<float>(margins.leftMargin);
    row->padding.right += static_cast<float>(margins.rightMargin);
  }
}

/// The scroll view around a dialog's cells drags sideways only once the dialog stands still.
void HoldScrollUntilEntered(BaseUI::BaseDialog& dialog, Ref<Engine::ScrollView> scroll) {
  if (!scroll) return;
  // Turned off here and on again by the entry callback, so this has to be called before the entry
  // is complete.
  scroll->horizontal = false;
  dialog.OnCompleteEntry = {scroll, [scroll] { scroll->horizontal = true; }};
}

}  // namespace

// The dialog

Ref<ShopDialog> ShopDialog::Show(ShopTabName tab) {
  const Ref<ShopDialog> dialog = Instantiate(TEMPLATE).SetActive(true).Get<ShopDialog>();
  // The enum's value serves as a position in `Tabs`: `Movies` is 2 and so opens the third tab. The
  // order of `Tabs` has to match the enum.
  const int chosen = static_cast<int>(tab);
  for (int i = 0; i < std::ssize(dialog->Tabs); ++i) {
    ShopTab& each = dialog->Tabs[i];
    each.TabContent->LoadContent();
    // A press selects by the tab's own `index`, which `Select` compares with positions in `Tabs`;
    // the two have to agree.
    each.TabBtn->onClick.Connect(*dialog, [&dialog = *dialog, index = each.index] { dialog.Select(index); });
  }
  dialog->Select(chosen);
  return dialog;
}

void ShopDialog::Select(int index) {
  for (int j = 0; j < std::ssize(Tabs); ++j) {
    // Each tab has two buttons, of which one is visible: the plain one on the tabs not chosen, the
    // active one on the chosen tab. An index outside `Tabs` would leave all contents hidden.
    Tabs[j].TabBtn->Object().SetActive(j != index);
    Tabs[j].TabBtnActive->Object().SetActive(j == index);
    Tabs[j].TabContent->Object().SetActive(j == index);
  }
}

void ShopDialog::EnterDialog() {
  BaseDialog::EnterDialog();
  const Vec3 at = closeButton->Object().Position();
  // Moves the button left by the right margin, so x = 900 with a margin of 40 becomes 860. Its z
  // is set to 0.
  closeButton->Object().SetPosition(Vec3(at.x - static_cast<float>(MarginsOf(safeArea).rightMargin), at.y, 0));
}

// The packs

void TabAvatar::LoadContent() {
  avatarPacks = InappsProvider::Instance().GetAvatarInapps();
  // Packs with the same `orderInList` keep the order in which the provider gave them.
  std::ranges::stable_sort(avatarPacks, {}, &AvatarInappsAsset::orderInList);
  AddMargins(Content, safeArea);
  for (const AvatarInappsAsset& pack : avatarPacks) {
    const Node card = Instantiate(avatarPackElementPrefab, Content).SetScale(1);
    card.Get<AvatarPackElement>()->Set(pack, *this);
  }
}

void AvatarPackElement::Set(const AvatarInappsAsset& pack, TabAvatar& tabAvatar) {
  const ColorCollections colors = ColorCollections::Instance().value();
  // The card keeps its own copy, since the press handler below reads it long after this call.
  avatarPackData = pack;
  Description->text = pack.descriptionShort;
  Cover->LoadSprite(pack.ShopCoverReference);
  Background->color = colors.GetColorByName(pack.backgroundColor);
  Foreground->color = colors.GetColorByName(pack.foregroundColor);
  Glow->color = colors.GetColorByName(pack.glowColor);
  TagItems->color = colors.GetColorByName(pack.foregroundColor);
  ItensText->text = pack.ItensText;
  Title->text = pack.title;
  IsNew = pack.IsNew;
  NewTag.SetActive(IsNew);
  ItensText->color = Description->color = colors.GetColorByName(pack.textColor);
  BuyButton->Object().SetActive(false);
  PackUnlockedButton.SetActive(true);
  const Ref<TabAvatar> tab = &tabAvatar;
  CardButton->onClick.Connect(this, [this, tab] {
    // The callback holds a copy of the pack as well, so it does not depend on the card's data.
    AvatarPackDetailsDialog::Show(avatarPackData, {tab, [tab, pack = avatarPackData] { tab->OnBuyAvatarPack(pack); }});
  });
}

Ref<AvatarPackDetailsDialog> AvatarPackDetailsDialog::Show(const AvatarInappsAsset& pack, Action onBuy) {
  // Read on the first call and kept for later dialogs.
  static const auto catalogue =
      Json::LoadAsset<Kelvaro::Avatar::AvatarAvailablePackagesAsset>(Kelvaro::Avatar::CATALOGUE_KEY);
  const Ref<AvatarPackDetailsDialog> dialog = Instantiate(TEMPLATE).Get<AvatarPackDetailsDialog>();
  dialog->pack = pack;
  dialog->onBuy = std::move(onBuy);
  dialog->Title->text = pack.title;
  dialog->Description->text = pack.descriptionLong;
  dialog->ItensText->text = pack.ItensText;
  dialog->Cover->LoadSprite(pack.ShopCoverReference);
  dialog->focusLight->SetColor(pack.glowColor);
  // Items follow the order of the pack's ids, not the catalogue's. An id that matches no package
  // adds nothing, and one listed twice adds its items twice.
  for (const std::string& id : pack.avatarPackages) {
    for (const Kelvaro::Avatar::AvatarPackage& package : catalogue.packagesList) {
      if (package.id != id) continue;
      for (const Kelvaro::Avatar::AvatarItem& item : package.itemAssets) {
        Instantiate(dialog->PackItemPrefab, dialog->Content)
            .SetScale(1)
            .Get<AvatarPackIndividualItem>()
            ->Set(item.thumb);
      }
    }
  }
  // The pack counts as unlocked, so both buy nodes are hidden and the unlocked one is shown.
  dialog->SetShopVisibility(false, true);
  HoldScrollUntilEntered(*dialog, dialog->contentScrollRect);
  return dialog;
}

void AvatarPackDetailsDialog::SetShopVisibility(bool buyButtonActive, bool packUnlockedActive) {
  buyButton.SetActive(buyButtonActive);
  buyButtonGO.SetActive(buyButtonActive);
  packUnlockedButton.SetActive(packUnlockedActive);
}

// The films

void TabMovies::LoadContent() {
  // The tab's object must carry this component, as it is dereferenced for each card.
  moviesManager = Object().Get<Kelvaro::Videos::MoviesManager>();
  // `ReloadTab` comes through here again, and the padding must grow only once.
  if (!std::exchange(marginsDone, true)) AddMargins(Content, safeArea);
  movies = InappsProvider::Instance().GetMovieInapps();
  const int count = static_cast<int>(movies.size());
  std::vector<Node> soldCards;
  for (int k = 0; k < count; ++k) {
    // Highest place first: three films are asked for as 2, 1, 0. Places are expected to run from 0
    // to count - 1; a gap is logged and skipped, and a film placed beyond that range gets no card.
    const MoviesInappsAsset* movie = GetMovieByOrderInList(count - 1 - k);
    if (!movie) continue;
    const Node card = Instantiate(movieElementPrefab, Content).SetScale(1);
    const Ref<MovieShopElement> element = card.Get<MovieShopElement>();
    element->Set(*movie, {this, &TabMovies::ReloadTab}, *moviesManager);
    if (element->sold) soldCards.push_back(card);
  }
  for (const Node card : soldCards) card.MoveToFront();
}

const MoviesInappsAsset* TabMovies::GetMovieByOrderInList(int order) const {
  // The first match wins, so of two films sharing a place only the first is found. The pointer
  // leads into `movies` and is good until that vector is filled again.
  const auto found = std::ranges::find(movies, order, &MoviesInappsAsset::orderInList);
  if (found != movies.end()) return &*found;
  Log::Error("Could not load movieData for movie in position {}", order);
  return nullptr;
}

void TabMovies::ReloadTab() {
  // `LoadContent` only adds cards, so the old ones have to go first.
  DestroyChildren(Content);
  LoadContent();
}

void MovieShopElement::Set(const MoviesInappsAsset& movie, Action, Kelvaro::Videos::MoviesManager& moviesManager) {
  movieData = movie;
  Poster->LoadSprite(movie.coverVerticalImage);
  const Ref<Kelvaro::Videos::MoviesManager> manager = &moviesManager;
  BuyButton->SetText("Assistir");
  // The place is captured by value, so the handler does not rely on the tab's `movies` staying as
  // they are.
  BuyButton->onClick.Connect(this, [manager, order = movie.orderInList] { manager->PlayMovie(order); });
  DetailBtn->onClick.Connect(this, [manager, order = movie.orderInList] { manager->OnDetailsClicked(order); });
}

}  // namespace Vantor::Marrek::Shop
