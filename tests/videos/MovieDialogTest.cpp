// The films' dialogs, opened as the shelf and the shops open them, with every package installed.
#include "app/Register.h"
#include "app/catalogue/InappsProvider.h"
#include "engine/assets/Packages.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "videos/Register.h"
#include "videos/movies/MovieDialogs.h"

namespace Vantor::Kelvaro::Videos {
namespace {

class MovieDialogTest : public Testing::EngineTest {
 protected:
  MovieDialogTest() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    // Packages and registrations come before anything is shown, so that the dialogs and the films'
    // data are there when a test asks for them.
    Packages::InstallAllLocally();
    Marrek::Register();
    Kelvaro::Register();
    Videos::Register();
    Show([](Node) {});
  }

  // On a timeout this records a failure and returns an empty reference, so callers assert it
  // before use. The extra step gives a wrongly opened second dialog time to appear before the
  // tests count them.
  template <class Dialog>
  Ref<Dialog> WaitForDialog() {
    EXPECT_TRUE(StepUntil([] { return static_cast<bool>(Stage::FindFirst<Dialog>()); }));
    Step(1);
    return Stage::FindFirst<Dialog>();
  }

  // Keeps a reference to the counter, which has to live as long as the action can still run.
  static Action Counting(int& calls) {
    return {Owner::Forever(), [&calls] { ++calls; }};
  }

  static const std::vector<MoviesInappsAsset>& Films() { return InappsProvider::Instance().GetMovieInapps(); }
};

TEST_F(MovieDialogTest, TwoQuickRequestsOpenOneDetailsDialogThatPlaysUntilItIsClosed) {
  std::vector<std::string> played;
  int closes = 0;
  const ShopMovieDetailsDialogAlt::PlayAction play{
      Owner::Forever(),
      [&](const MoviesInappsAsset& film, ShopMovieDetailsDialogAlt&) { played.push_back(film.title); }};
  ShopMovieDetailsDialogAlt::Show(Films()[1], play, Counting(closes));
  // Asks for another film while the first request is still opening. The title checked below is
  // that of Films()[1], so the later request is dropped and does not replace the earlier one.
  ShopMovieDetailsDialogAlt::Show(Films()[2], play);
  const Ref<ShopMovieDetailsDialogAlt> dialog = WaitForDialog<ShopMovieDetailsDialogAlt>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Stage::FindAll<ShopMovieDetailsDialogAlt>().size(), 1u);
  EXPECT_EQ(dialog->_titleTMP->text, Films()[1].title);
  EXPECT_EQ(dialog->_castTMP->text, Films()[1].cast + ", " + Films()[1].director);
  EXPECT_TRUE(dialog->_movieButton.IsActive());

  dialog->OnPlayMovieButtonPressed();
  Step(1);
  EXPECT_EQ(played, std::vector{Films()[1].title});
  ASSERT_TRUE(dialog) << "playing leaves the details open";

  dialog->OnCloseButtonPressed();
  // The caller's close runs at the press itself, while the dialog takes some time to go; the
  // reference turns empty once it has.
  EXPECT_EQ(closes, 1);
  ASSERT_TRUE(StepUntil([&] { return !dialog; }));
  EXPECT_FALSE(ShopMovieDetailsDialogAlt::IsPresenting);
}

TEST_F(MovieDialogTest, TheComboCountsItsFilmsAndShowsTheLastFirst) {
  std::vector<std::string> tiles;
  // Both statics are set before Show, as the dialog gets its tiles through them. The action only
  // notes each title, which gives the order in which tiles are asked for.
  ShopMovieComboDetailsDialog::_movieCellReference = "Videos/MovieElement";
  ShopMovieComboDetailsDialog::InstantiateMovieCell = {
      Owner::Forever(), [&](const Marrek::Addressables::ObjectTemplate&, Node, const MoviesInappsAsset& film) {
        tiles.push_back(film.title);
      }};
  ShopMovieComboDetailsDialog::Show();
  // If the second request filled the dialog again, the titles would be noted twice and the
  // comparison of the lists would fail.
  ShopMovieComboDetailsDialog::Show();
  const Ref<ShopMovieComboDetailsDialog> dialog = WaitForDialog<ShopMovieComboDetailsDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(Stage::FindAll<ShopMovieComboDetailsDialog>().size(), 1u);

  std::vector<std::string> expected;
  for (const MoviesInappsAsset& film : InappsProvider::Instance().GetCurrentMovieComboInapp().movies) {
    // Inserting at the front turns the order round: films A, B, C are expected as C, B, A.
    expected.insert(expected.begin(), film.title);
  }
  // Two empty lists would be equal and prove nothing about the order.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(dialog->_itemCounterTMP->text, std::to_string(expected.size()) + " FILMES");
  EXPECT_EQ(tiles, expected);
}

TEST_F(MovieDialogTest, TheOlderDetailsReplaceTheOnesBeforeAndTheirButtonsDoWhatTheCallerGave) {
  int buys = 0, closes = 0;
  MovieDetailsDialog::Show(Films()[0], "Assistir agora", {Owner::Forever(), [&] { ++buys; }}, Counting(closes));
  Step(1);
  const Ref<MovieDetailsDialog> first = MovieDetailsDialog::dialog;
  ASSERT_TRUE(first);
  // The label comes after some markup, so only the end of the text is compared.
  EXPECT_THAT(first->purchaseButton->refText->text, ::testing::EndsWith(">Assistir agora"));
  EXPECT_EQ(first->elencoText->text, Films()[0].cast);
  EXPECT_EQ(first->sinopseText->text, Films()[0].description);
  first->purchaseButton->OnClick();
  // A second press runs the action again: the button neither closes the dialog nor wears out.
  first->purchaseButton->OnClick();
  EXPECT_EQ(buys, 2);
  EXPECT_EQ(closes, 0);

  // Unlike the newer details, a further request here wins: the open dialog goes and the static
  // reference moves on to the new one.
  MovieDetailsDialog::Show(Movie{.id = 1, .title = "Um filme antigo", .year = "1999"}, nullptr, 1, "Ver");
  ASSERT_TRUE(StepUntil([&] { return !first; }));
  EXPECT_EQ(closes, 0) << "a dialog closed for the next one does not run its caller's close";
  const Ref<MovieDetailsDialog> second = MovieDetailsDialog::dialog;
  ASSERT_TRUE(second);
  EXPECT_EQ(second->movieTitle->text, "Um filme antigo");
  EXPECT_EQ(second->yearText->text, "1999");

  MovieDetailsDialog::Show(Films()[0], "Assistir", {}, Counting(closes));
  Step(1);
  MovieDetailsDialog::dialog->closeButton->OnClick();
  // The first and third dialogs share this counter, so exactly 1 means that only the close button
  // counted and neither replacement did.
  EXPECT_EQ(closes, 1);
  ASSERT_TRUE(StepUntil([] { return !MovieDetailsDialog::dialog; }));
  // Looks over the whole stage, since the static reference alone would not reveal a replaced
  // dialog that had stayed behind.
  EXPECT_TRUE(Stage::FindAll<MovieDetailsDialog>().empty());
}

}  // namespace
}  // namespace Vantor::Kelvaro::Videos
