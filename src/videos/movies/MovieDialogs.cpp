/*
 * Opens and fills three kinds of film dialog. The first two go through `Present`, which loads a
 * template by name and guards each kind with its own `IsPresenting` flag: up at the request, down
 * again on failure or in `ReleaseDialog`. `MovieDetailsDialog` instead instantiates its template
 * directly in `Open`, keeps the result in the static `dialog`, and closes the former one first.
 * Its two `Show` methods differ in where the film and cover come from and in what the purchase
 * button does.
 */
#include "videos/movies/MovieDialogs.h"

#include <ranges>

#include "app/catalogue/InappsProvider.h"
#include "engine/core/Log.h"
#include "videos/movies/MoviesSection.h"
#include "videos/player/PlayerCaller.h"

namespace Vantor::Kelvaro::Videos {
namespace {

using Marrek::Addressables::ObjectTemplate;
using Marrek::Addressables::AddressableLoader::LoadAssetReference;

/// Fetches a dialog's template, unless one is on its way or open, and lets `fill` have the new dialog.
template <class Dialog>
void Present(const std::string& key, std::function<void(Dialog&)> fill) {
  // Tests and raises the flag in one step. From here on, one of the two callbacks below must run,
  // or the flag stays up and later requests of this kind are ignored.
  if (std::exchange(Dialog::IsPresenting, true)) return;
  const auto open = [fill](const ObjectTemplate& source) {
    Dialog::IsPresenting = false;  // Stays so if the template fails.
    const Ref<Dialog> dialog = source.Instantiate().Get<Dialog>();
    Dialog::IsPresenting = static_cast<bool>(dialog);
    if (dialog) fill(*dialog);
  };
  LoadAssetReference<ObjectTemplate>(key, {Owner::Forever(), open}, [] { Dialog::IsPresenting = false; });
}

const std::vector<MoviesInappsAsset>& ComboMovies() {
  return InappsProvider::Instance().GetCurrentMovieComboInapp().movies;
}

}  // namespace

void ShopMovieDetailsDialogAlt::Show(const MoviesInappsAsset& movieInapp, PlayAction onPlayMovieAction,
                                     Action onCloseButtonAction) {
  Show(ADDRESSABLE_PATH, movieInapp, std::move(onPlayMovieAction), std::move(onCloseButtonAction));
}

void ShopMovieDetailsDialogAlt::Show(const std::string& assetReference, const MoviesInappsAsset& movieInapp,
                                     PlayAction onPlayMovieAction, Action onCloseButtonAction) {
  // Captures copies, because the template may arrive after this call has returned and its
  // arguments are gone.
  Present<ShopMovieDetailsDialogAlt>(assetReference, [=](ShopMovieDetailsDialogAlt& dialog) {
    dialog._movieInapp = movieInapp;
    dialog._onPlayMovieAction = onPlayMovieAction;
    dialog._onCloseButtonAction = onCloseButtonAction;
    try {
      // Reads `_movieInapp`, so it follows the assignments. A failure is logged, and the dialog
      // stays open with whatever was filled in by then.
      dialog.SetupInterface();
    } catch (const std::exception& failure) {
      Log::Error("ShopMovieDetailsDialog SetupInterface Excepection: {}", failure.what());
    }
  });
}

void ShopMovieDetailsDialogAlt::SetupInterface() {
  _titleTMP->text = _movieInapp.title;
  _castTMP->text = _movieInapp.cast + ", " + _movieInapp.director;
  _descriptionTMP->text = _movieInapp.description;
  // The placeholder stays in view until the poster has loaded.
  _posterLazyImage->LoadSprite(_movieInapp.coverHorizontalImage, {this, [this] {
                                                                    _posterCanvasGroup->alpha = 1;
                                                                    _placeholder.SetActive(false);
                                                                  }});
  _movieButton.SetActive(true);
}

void ShopMovieDetailsDialogAlt::OnCloseButtonPressed() {
  AnimateDialogExitV2();
  _onCloseButtonAction();
}

void ShopMovieDetailsDialogAlt::ReleaseDialog() {
  BaseDialog::ReleaseDialog();
  // Lets `Present` accept the next request for this kind of dialog.
  IsPresenting = false;
}

void ShopMovieDetailsDialogAlt::OnAppFocus(bool focused) {
  // It also opens over screens that have no grid or shelf to do this.
  if (focused) HandOff::ResumeMusic();
}

void ShopMovieComboDetailsDialog::Show(const std::string& assetReference) {
  Present<ShopMovieComboDetailsDialog>(assetReference, [](ShopMovieComboDetailsDialog& dialog) {
    dialog.SetupInterface();
    dialog.LoadContent();
  });
}

void ShopMovieComboDetailsDialog::SetupInterface() {
  _itemCounterTMP->text = fmt::format("{} FILMES", ComboMovies().size());
}

void ShopMovieComboDetailsDialog::LoadContent() {
  const auto addTiles = [this](const ObjectTemplate& tile) {
    // Last film first, as on the shelf of the movies tab.
    for (const MoviesInappsAsset& movie : std::views::reverse(ComboMovies()))
      InstantiateMovieCell(tile, _contentTransform, movie);
  };
  // The dialog is already open with its count; the tiles follow when their template has loaded.
  LoadAssetReference<ObjectTemplate>(_movieCellReference, {this, addTiles}, {});
}

void ShopMovieComboDetailsDialog::ReleaseDialog() {
  BaseDialog::ReleaseDialog();
  IsPresenting = false;
}

// Takes either film type, as it reads only text fields that both have: title, cast, director, year
// and description.
template <class Film>
MovieDetailsDialog& MovieDetailsDialog::Open(const Film& film, const std::string& price, const Action& onClose) {
  // Has to come before `dialog` is overwritten, since `CloseDialog` reaches the open one through
  // it.
  CloseDialog();
  dialog = Instantiate(TEMPLATE).Get<MovieDetailsDialog>();
  dialog->movieTitle->text = film.title;
  dialog->elencoText->text = film.cast;
  dialog->directorText->text = film.director;
  dialog->yearText->text = film.year;
  dialog->sinopseText->text = film.description;
  dialog->purchaseButton->SetText(price);
  dialog->SetupCloseButtonListener(*dialog, onClose);
  dialog->SetupBackgroundButtonListener(*dialog, onClose);
  return *dialog;
}

void MovieDetailsDialog::Show(const MoviesInappsAsset& movieData, const std::string& price,
                              Callback<MovieDetailsDialog&> onBuyAction, Action onCloseButtonAction) {
  MovieDetailsDialog& shown = Open(movieData, price, onCloseButtonAction);
  shown.movieData = movieData;
  shown.coverLazyImage->LoadSprite(movieData.coverHorizontalImage,
                                   {shown, [&shown] { shown.coverLazyImage->image->SetEnabled(true); }});
  // A press does not close the dialog by itself; `onBuyAction` receives the dialog and can act on
  // it.
  shown.SetupPurchaseButtonListener(shown, {shown, [&shown, onBuyAction] { onBuyAction(shown); }});
}

void MovieDetailsDialog::Show(const Movie& movie, std::shared_ptr<Texture> coverTexture, int id,
                              const std::string& price, Action onCloseButtonAction) {
  MovieDetailsDialog& shown = Open(movie, price, onCloseButtonAction);
  shown.cover->texture = std::move(coverTexture);
  // `id` is a position in the provider's film list, not `movie.id`. The manager is looked up at
  // the press; without one, or with a position outside the list, nothing happens.
  const auto play = [id] {
    if (const Ref<MoviesManager> manager = Stage::FindFirst<MoviesManager>()) manager->PlayMovie(id);
  };
  shown.SetupPurchaseButtonListener(shown, {shown, play});
}

void MovieDetailsDialog::CloseDialog() {
  if (dialog) dialog->Close();
}

void MovieDetailsDialog::SetupPurchaseButtonListener(MovieDetailsDialog& target, Action onPurchaseButtonAction) {
  target.purchaseButton->onClick.Clear();
  target.purchaseButton->onClick.Connect(std::move(onPurchaseButtonAction));
}

void MovieDetailsDialog::SetupCloseButtonListener(MovieDetailsDialog& target, Action onCloseButtonAction) {
  target.CloseOn(target.closeButton->onClick, std::move(onCloseButtonAction));
}

void MovieDetailsDialog::SetupBackgroundButtonListener(MovieDetailsDialog& target, Action onBackgroundButtonAction) {
  target.CloseOn(target.backgroundButton->onClick, std::move(onBackgroundButtonAction));
}

void MovieDetailsDialog::CloseOn(Signal<>& click, Action onClose) {
  // Without this, a second setup would leave the older action connected as well. It also removes
  // the earlier `Close`, which is why that is connected anew each time.
  click.Clear();
  click.Connect(this, &MovieDetailsDialog::Close);
  click.Connect(std::move(onClose));
}

// The exit animation belongs to the `BaseDialog` on the same object; this class is a plain
// component beside it.
void MovieDetailsDialog::Close() { Object().Get<Marrek::BaseUI::BaseDialog>()->AnimateDialogExitV2(); }

void MovieDetailsDialog::OnAppFocus(bool focused) {
  if (focused) HandOff::ResumeMusic();
}

}  // namespace Vantor::Kelvaro::Videos
