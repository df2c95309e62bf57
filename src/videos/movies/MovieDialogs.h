// The dialogs that show films. The first two are downloadable content: they open a little later, or not at all if their
// package cannot be had, and a request is ignored while one of the same kind is on its way or open.
#pragma once

#include "app/catalogue/InappsAssets.h"
#include "framework/content/AddressableLoader.h"
#include "framework/ui/dialogs/BaseDialog.h"
#include "framework/ui/kit/VNButton.h"
#include "framework/ui/layout/LazyImage.h"
#include "videos/movies/Movie.h"

namespace Vantor::Kelvaro::Videos {

/// One film, with a button that plays it.
class ShopMovieDetailsDialogAlt : public Marrek::BaseUI::BaseDialog {
 public:
  using PlayAction = Callback<const MoviesInappsAsset&, ShopMovieDetailsDialogAlt&>;

  static constexpr char ADDRESSABLE_PATH[] = "Movies/ShopMovieDetailsDialogAlt";
  static inline bool IsPresenting = false;

  static void Show(const MoviesInappsAsset& movieInapp, PlayAction onPlayMovieAction, Action onCloseButtonAction = {});
  static void Show(const std::string& assetReference, const MoviesInappsAsset& movieInapp, PlayAction onPlayMovieAction,
                   Action onCloseButtonAction = {});

  /// The dialog stays open.
  void OnPlayMovieButtonPressed() { _onPlayMovieAction(_movieInapp, *this); }
  void OnCloseButtonPressed();

  Ref<CanvasGroup> _posterCanvasGroup;
  Ref<Marrek::Components::LazyImage> _posterLazyImage;
  Node _placeholder;
  Ref<Label> _titleTMP, _castTMP, _descriptionTMP;
  Node _movieButton;

 protected:
  void ReleaseDialog() override;
  void OnAppFocus(bool focused) override;

 private:
  void SetupInterface();

  MoviesInappsAsset _movieInapp;
  PlayAction _onPlayMovieAction;
  Action _onCloseButtonAction;
};

/// The films of the catalogue's current combo, as a count and a row of tiles.
class ShopMovieComboDetailsDialog : public Marrek::BaseUI::BaseDialog {
 public:
  static constexpr char ADDRESSABLE_PATH[] = "Movies/ShopMovieComboDetailsDialog";
  static inline bool IsPresenting = false;

  /// The tiles are the shop's, which lies above this feature and sets these two when it registers: the name of the
  /// tile's template, and how to make one that does nothing when pressed. The row is 780 units high on a tablet and 860
  /// on a phone, and scrolls.
  static inline std::string _movieCellReference;
  static inline Callback<const Marrek::Addressables::ObjectTemplate&, Node, const MoviesInappsAsset&>
      InstantiateMovieCell;

  static void Show(const std::string& assetReference = ADDRESSABLE_PATH);
  void OnCloseButtonPressed() { AnimateDialogExitV2(); }

  Node _contentTransform;
  Ref<Label> _itemCounterTMP;

 protected:
  void ReleaseDialog() override;

 private:
  void SetupInterface();
  void LoadContent();
};

/// The older shop's details of a film, with one button whose text and action the caller gives. Showing one closes the
/// one before.
class MovieDetailsDialog : public Component {
 public:
  static constexpr char TEMPLATE[] = "Dialogs/MovieDetailsDialog";
  /// The open one.
  static inline Ref<MovieDetailsDialog> dialog;

  static void Show(const MoviesInappsAsset& movieData, const std::string& price,
                   Callback<MovieDetailsDialog&> onBuyAction, Action onCloseButtonAction = {});
  /// Its button plays the catalogue's film number `id`, through the first `MoviesManager` there is.
  static void Show(const Movie& movie, std::shared_ptr<Texture> coverTexture, int id, const std::string& price,
                   Action onCloseButtonAction = {});
  static void CloseDialog();

  // Each replaces what its button did before.
  virtual void SetupPurchaseButtonListener(MovieDetailsDialog& target, Action onPurchaseButtonAction);
  virtual void SetupCloseButtonListener(MovieDetailsDialog& target, Action onCloseButtonAction);
  virtual void SetupBackgroundButtonListener(MovieDetailsDialog& target, Action onBackgroundButtonAction);

  Ref<RawImage> cover;
  Ref<Marrek::Components::LazyImage> coverLazyImage;
  Ref<Label> directorText, elencoText, movieTitle, sinopseText, yearText;
  Ref<Application::SlimeUI::VNButton> purchaseButton, closeButton;
  Ref<Button> backgroundButton;
  MoviesInappsAsset movieData;

 protected:
  void OnAppFocus(bool focused) override;

 private:
  template <class Film>
  static MovieDetailsDialog& Open(const Film& film, const std::string& price, const Action& onClose);
  void CloseOn(Signal<>& click, Action onClose);
  void Close();
};

}  // namespace Vantor::Kelvaro::Videos
