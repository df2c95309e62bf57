// The shop's dialog, its tabs and tiles, and its details dialogs.
#include "BoxesTest.h"
#include "app/catalogue/InappsProvider.h"
#include "avatar/data/Catalogue.h"
#include "avatar/shop/ShopDetails.h"
#include "avatar/shop/ShopDialog.h"
#include "avatar/shop/ShopDialogManager.h"
#include "framework/ui/covers/LoadingSpinnerView.h"
#include "support/LoopbackServer.h"

namespace Vantor::Kelvaro::Shop {
namespace {

class ShopTest : public Boxsys::BoxesTest {
 protected:
  void SetUp() override {
    BoxesTest::SetUp();
    // The callback adds nothing, because the shop brings its own dialog and the tests need no
    // content beneath it.
    Show([](Node) {});
  }

  /// Opens the shop and waits until the tab's tiles are there.
  void OpenShop(ShopMenuItem tab) {
    // The dialog need not be on the stage when Show returns, so the helper polls for it and then
    // leaves one second for the tiles. ASSERT_TRUE requires a function that returns void, and its
    // failure leaves this helper only, not the test that called it.
    ShopDialogManager::Show(tab);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::FindFirst<ShopDialogManager>()); }));
    Step(1);
  }

  // Searches the stage afresh on each call. Call it again after a tab change, since a list fetched
  // earlier still holds the tiles of the former tab.
  template <class Cell>
  static std::vector<Ref<Cell>> Cells() {
    return Stage::FindAll<Cell>();
  }
  // Dereferences the search result at once, so a shop must already be open when this is called.
  static ShopContentController& Content() { return *Stage::FindFirst<ShopContentController>(); }
};

TEST_F(ShopTest, OpeningTwiceInARowOpensOneShop) {
  ShopDialogManager::Show(ShopMenuItem::Highlights);
  // No frame passes between the two calls, so the second comes while the first is still opening.
  // It is dropped whole, tab included: the four tiles below belong to Highlights, and no film tile
  // appears.
  ShopDialogManager::Show(ShopMenuItem::Movies);
  Step(1.5);
  EXPECT_EQ(Stage::FindAll<ShopDialogManager>().size(), 1u);
  EXPECT_EQ(Cells<ShopMVClothesCell>().size(), 4u);
  EXPECT_TRUE(Cells<ShopMovieCell>().empty());

  Stage::FindFirst<ShopDialogManager>()->OnBackButtonPressed();
  Step(2);
  // The flag belongs to the class and outlives the dialog. Closing has to clear it, or the opening
  // below would be taken for a second one and dropped.
  EXPECT_FALSE(ShopDialogManager::IsPresenting);
  OpenShop(ShopMenuItem::OtherItems);
  EXPECT_EQ(Cells<ShopMVClothesCell>().size(), 6u);
  EXPECT_TRUE(Shows("Gorro Quentinho"));
}

/// With the shop's package still on the server.
class ShopDownloadTest : public ShopTest {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so these options are in place when
  // the base class sets itself up.
  ShopDownloadTest() {
    installAll = false;
    server.ServeFolder(options.contentDir / "server");
    options.packageServer = server.Url("/packages");
  }

  // As a member it is built before the constructor's body asks for its address, and it lives until
  // after TearDown.
  Testing::LoopbackServer server;
};

TEST_F(ShopDownloadTest, TheFirstOpeningShowsTheSpinnerUntilTheShopHasComeAndThenLetsItBeUsed) {
  using Marrek::LoadingSpinnerView;
  ShopDialogManager::Show(ShopMenuItem::Highlights);
  Frames(1);
  EXPECT_TRUE(LoadingSpinnerView::Instance);
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::FindFirst<ShopDialogManager>()); }));
  Step(1);
  ASSERT_TRUE(LoadingSpinnerView::Instance) << "it lingers a while";
  // A real tap is used instead of LoadContent, because the point is whether touches reach the tabs
  // while the spinner is still up.
  for (const Ref<ShopMenuButton>& tab : Stage::FindAll<ShopMenuButton>()) {
    if (tab->MenuItem == ShopMenuItem::Movies) Tap(tab->Object());
  }
  Step(0.5);
  EXPECT_FALSE(Cells<ShopMovieCell>().empty()) << "the tabs take the touches";
  Step(3);
  EXPECT_FALSE(Stage::FindFirst<LoadingSpinnerView>());

  Stage::FindFirst<ShopDialogManager>()->OnBackButtonPressed();
  Step(2);
  OpenShop(ShopMenuItem::Avatar);
  EXPECT_FALSE(LoadingSpinnerView::Instance) << "the second opening has nothing to wait for";
}

TEST_F(ShopTest, FilmsAreListedLastFirstAndAvatarPacksInCatalogueOrder) {
  OpenShop(ShopMenuItem::Movies);
  const std::vector<Node> tiles = Content()._contentTransform.Children();
  const std::vector<MoviesInappsAsset>& movies = InappsProvider::Instance().inapps.moviesInapps;
  ASSERT_EQ(tiles.size(), movies.size());
  // Switches the tab inside the open dialog, so the film tiles have to make room for the packs.
  Content().LoadContent(ShopMenuItem::Avatar);
  Step(1);
  const std::vector<Ref<ShopAvatarCell>> packs = Cells<ShopAvatarCell>();
  ASSERT_EQ(packs.size(), InappsProvider::Instance().inapps.avatarInapps.size());
  EXPECT_EQ(packs[0]->_titleTMP->text, InappsProvider::Instance().inapps.avatarInapps[0].title);
  // A pack that is already owned shows the word for "bought" where the price would stand, and its
  // button takes no presses.
  EXPECT_EQ(packs[0]->_priceTMP->text, ShopConstants::WithPrice(ShopConstants::PRICE_STRINGS, "COMPRADO"));
  EXPECT_FALSE(packs[0]->CellButton->interactable);
}

TEST_F(ShopTest, OfQuickTabPressesTheLastWins) {
  OpenShop(ShopMenuItem::Highlights);
  Content().LoadContent(ShopMenuItem::Avatar);
  // The presses are spaced to interrupt loading at different moments: Movies comes 0.15 seconds
  // into the Avatar tab, and OtherItems one frame after that. Tiles of an overtaken tab that still
  // arrived would show up in the counts below.
  Step(0.15);
  Content().LoadContent(ShopMenuItem::Movies);
  Frames(1);
  Content().LoadContent(ShopMenuItem::OtherItems);
  Step(1.5);
  EXPECT_TRUE(Cells<ShopAvatarCell>().empty());
  EXPECT_TRUE(Cells<ShopMovieCell>().empty());
  EXPECT_EQ(Cells<ShopMVClothesCell>().size(), 6u);

  // Choosing the current tab is not ignored. Its tiles are gone one frame later and then built
  // anew, so there are six again and not twelve.
  Content().LoadContent(ShopMenuItem::OtherItems);
  Frames(1);
  EXPECT_TRUE(Content()._contentTransform.Children().empty()) << "the same tab is built again";
  Step(1);
  EXPECT_EQ(Cells<ShopMVClothesCell>().size(), 6u);
}

TEST_F(ShopTest, ATileWhosePictureFailsKeepsItsPlaceholder) {
  OpenShop(ShopMenuItem::OtherItems);
  const std::vector<Ref<ShopMVClothesCell>> cells = Cells<ShopMVClothesCell>();
  ASSERT_FALSE(cells.empty());
  EXPECT_TRUE(cells[0]->CellButton->Object().IsActive());
  // Reuses a tile that already shows its picture, which was checked above, so the hidden button
  // below is a change made by this call. The key names no asset; the title and the new-offer badge
  // must stay hidden along with the picture.
  cells[0]->Setup({.Title = "Nada", .ShopAsset = "Shop/NoSuchPicture", .IsNewOffer = true}, {});
  Step(0.5);
  Log::TakeErrors();
  EXPECT_FALSE(cells[0]->CellButton->Object().IsActive());
  EXPECT_FALSE(cells[0]->BadgeNewGO.IsActive());
  EXPECT_FALSE(Shows("Nada"));
}

TEST_F(ShopTest, APackShowsAllItsItemsOnceForQuickTaps) {
  OpenShop(ShopMenuItem::Avatar);
  // Unlike operator[], at() throws on an empty list, so a tab without packs fails the test cleanly
  // instead of reading past the end.
  const Ref<ShopAvatarCell> pack = Cells<ShopAvatarCell>().at(0);
  pack->OnDetailsButtonPressed();
  pack->OnDetailsButtonPressed();
  Step(1.5);
  EXPECT_EQ(Stage::FindAll<ShopAvatarInappDetailsDialog>().size(), 1u);
  // The expected number comes from the catalogue, so the test keeps holding when the pack's
  // contents change.
  const int items = InappsProvider::Instance().inapps.avatarInapps[0].GetItemCount();
  EXPECT_EQ(Stage::FindAll<ShopAvatarItemCell>().size(), static_cast<size_t>(items));
  EXPECT_TRUE(Shows(std::to_string(items) + " ITENS"));
}

TEST_F(ShopTest, APacksCoverShowsEachTimeItsDetailsOpen) {
  OpenShop(ShopMenuItem::Avatar);
  // The second pass is the one that matters: it fails if closing the dialog leaves something
  // behind that keeps the cover transparent the next time.
  for (int opening = 0; opening < 2; ++opening) {
    Cells<ShopAvatarCell>().at(0)->OnDetailsButtonPressed();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::FindFirst<ShopAvatarInappDetailsDialog>()); }));
    Step(1.5);
    const Ref<ShopAvatarInappDetailsDialog> dialog = Stage::FindFirst<ShopAvatarInappDetailsDialog>();
    EXPECT_FLOAT_EQ(dialog->CoverCG->alpha, 1) << opening;
    dialog->OnCloseButtonPressed();
    // The next pass may open its dialog only once the flag has fallen, because a request made
    // while one is presenting is dropped.
    ASSERT_TRUE(StepUntil([] { return !ShopBaseAvatarDetailsDialog::IsPresenting; }));
  }
}

TEST_F(ShopTest, ADetailsDialogThatCannotBeHadCanBeAskedForAgain) {
  // The key leads to no dialog, so nothing will ever be closed to clear the flag. The failed load
  // has to clear it itself, or later requests would be refused. Film dialogs keep a flag of their
  // own, hence the second half.
  ShopAvatarInappDetailsDialog::Show("Shop/NoSuchDialog", InappsProvider::Instance().inapps.avatarInapps[0]);
  Step(0.5);
  Log::TakeErrors();
  EXPECT_FALSE(ShopBaseAvatarDetailsDialog::IsPresenting);
  ShopMovieDetailsDialog::Show("Shop/NoSuchDialog", {}, {}, {});
  Step(0.5);
  Log::TakeErrors();
  EXPECT_FALSE(ShopMovieDetailsDialog::IsPresenting);
}

TEST_F(ShopTest, AFilmWithoutATrailerHasNoTrailerButton) {
  for (const bool withTrailer : {false, true}) {
    // Works on a copy, so clearing the trailer code leaves the catalogue's film intact for the
    // second pass, which relies on that film having a trailer.
    MoviesInappsAsset movie = InappsProvider::Instance().inapps.moviesInapps.at(0);
    if (!withTrailer) movie.trailerHashCode.clear();
    ShopMovieDetailsDialog::Show(movie, {}, {});
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::FindFirst<ShopMovieDetailsDialog>()); }));
    const Ref<ShopMovieDetailsDialog> dialog = Stage::FindFirst<ShopMovieDetailsDialog>();
    EXPECT_TRUE(dialog->_movieButton.IsActive());
    EXPECT_EQ(dialog->_trailerButton.IsActive(), withTrailer);
    dialog->OnCloseButtonPressed();
    ASSERT_TRUE(StepUntil([] { return !ShopMovieDetailsDialog::IsPresenting; }));
  }
}

TEST_F(ShopTest, TheCoinCounterShowsWholeCoins) {
  // The multiplier has to be set before the coins are added. Seven coins at 1.5 make 10.5, shown
  // as 10; two more add 3, and 13.5 is shown as 13. Rounding up would give 11 and 14.
  MoneySystem::Instance().SetCoinsMultiplier(1.5f);
  MoneySystem::Instance().AddCoins(7);
  OpenShop(ShopMenuItem::Highlights);
  EXPECT_TRUE(Shows("10"));
  // No time passes before the next check, so the open counter has to follow the balance at once.
  MoneySystem::Instance().AddCoins(2);
  EXPECT_TRUE(Shows("13"));
}

}  // namespace
}  // namespace Vantor::Kelvaro::Shop

namespace Vantor::Marrek::Shop {
namespace {

class OlderShopTest : public Kelvaro::Boxsys::BoxesTest {};

TEST_F(OlderShopTest, TheChosenTabIsLitAndFilmsRunFromTheLast) {
  Show([](Node) {});
  const Ref<ShopDialog> dialog = ShopDialog::Show(ShopTabName::Movies);
  Step(1);
  ASSERT_EQ(dialog->Tabs.size(), 4u);
  // These references point into the dialog's own list and stay valid because the test holds the
  // dialog.
  const ShopTab& packs = dialog->Tabs[1];
  const ShopTab& films = dialog->Tabs[2];
  EXPECT_TRUE(films.TabBtnActive->Object().IsActive());
  EXPECT_FALSE(films.TabBtn->Object().IsActive());
  EXPECT_TRUE(films.TabContent->Object().IsActive());
  EXPECT_TRUE(packs.TabBtn->Object().IsActive());
  EXPECT_FALSE(packs.TabContent->Object().IsActive());

  std::vector<int> orders;
  for (const Node card : films.TabContent->Content.Children())
    orders.push_back(card.Get<MovieShopElement>()->movieData.orderInList);
  EXPECT_THAT(orders, testing::ElementsAre(3, 2, 1, 0));

  // Fires the click handler directly, without a touch. The checks after it run with no step
  // between, so switching the tab and filling it must both be done when Emit returns.
  packs.TabBtn->onClick.Emit();
  EXPECT_TRUE(packs.TabContent->Object().IsActive());
  EXPECT_FALSE(films.TabContent->Object().IsActive());
  EXPECT_EQ(packs.TabContent->Content.ChildCount(),
            static_cast<int>(Kelvaro::InappsProvider::Instance().GetAvatarInapps().size()));
}

TEST_F(OlderShopTest, APacksDetailsShowEveryItemOfItsPackagesWithItsPicture) {
  Show([](Node) {});
  const auto catalogue = Json::LoadAsset<Kelvaro::Avatar::AvatarAvailablePackagesAsset>(Kelvaro::Avatar::CATALOGUE_KEY);
  const AvatarInappsAsset pack = Kelvaro::InappsProvider::Instance().GetAvatarInapps().front();
  std::vector<std::string> thumbs;
  // Builds the expected pictures in display order: packages as the pack names them, and within
  // each package its items as the catalogue lists them. The comparison at the end is therefore
  // about order as well as content.
  for (const std::string& id : pack.avatarPackages) {
    for (const Kelvaro::Avatar::AvatarPackage& package : catalogue.packagesList) {
      if (package.id != id) continue;
      for (const Kelvaro::Avatar::AvatarItem& item : package.itemAssets) thumbs.push_back(item.thumb);
    }
  }
  // Without this, two empty lists would compare equal and the test would prove nothing.
  ASSERT_FALSE(thumbs.empty()) << "the pack names packages of the catalogue";

  const Ref<AvatarPackDetailsDialog> dialog = AvatarPackDetailsDialog::Show(pack, {});
  Step(1);
  std::vector<std::string> shown;
  for (const Node cell : dialog->Content.Children()) {
    const Ref<Image> picture = cell.Get<AvatarPackIndividualItem>()->Cover->image;
    shown.push_back(picture->sprite.key);
  }
  EXPECT_EQ(shown, thumbs);
  EXPECT_FALSE(dialog->buyButton.IsActive());
  EXPECT_TRUE(dialog->packUnlockedButton.IsActive());
}

}  // namespace
}  // namespace Vantor::Marrek::Shop
