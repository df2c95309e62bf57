/*
 * Opens the details dialogs of the shop from downloadable templates and fills them in. Both `Show`
 * methods go through `Present`, which takes the dialog type's `IsPresenting` flag, loads the
 * template, makes the dialog and hands it to a fill function; `ReleaseDialog` gives the flag back.
 * The filler stores its data in the dialog before it calls `SetupInterface`, which reads nothing
 * else. Avatar packs and films have separate flags, so one kind does not block the other.
 */
#include "avatar/shop/ShopDetails.h"

#include <fmt/core.h>

#include "engine/tween/Tween.h"

namespace Vantor::Kelvaro::Shop {
namespace {

using Marrek::Addressables::AddressableLoader::LoadAssetReference;

constexpr float COVER_FADE = 0.3f;

/// Fetches a dialog's template, unless one of its kind is on its way or open, and lets `fill` have the new dialog.
/// The flag is cleared again if the template cannot be had or makes no such dialog.
template <class Dialog>
void Present(const std::string& key, std::function<void(Dialog&)> fill) {
  // The flag is taken before the load starts, so a second press during the load is refused too:
  // the first call gets false and goes on, the second gets true and returns.
  if (std::exchange(Dialog::IsPresenting, true)) return;
  const auto open = [fill](const ObjectTemplate& source) {
    const Ref<Dialog> dialog = source.Instantiate().Get<Dialog>();
    // Without a dialog no `ReleaseDialog` would ever run, so the flag has to be cleared here.
    if (!dialog) {
      Dialog::IsPresenting = false;
      return;
    }
    fill(*dialog);
  };
  LoadAssetReference<ObjectTemplate>(key, {Owner::Forever(), open}, [] { Dialog::IsPresenting = false; });
}

/// The items of the offer's packages, in the offer's order of packages.
std::vector<Avatar::AvatarItem> ItemsOf(const AvatarInappsAsset& offer) {
  static const auto catalogue = Json::LoadAsset<Avatar::AvatarAvailablePackagesAsset>(Avatar::CATALOGUE_KEY);
  std::vector<Avatar::AvatarItem> items;
  // The outer loop runs over the offer, so its order wins over the catalogue's. Packages of 3 and
  // 4 items give 7 items; an id that the catalogue lacks adds none.
  for (const std::string& id : offer.avatarPackages) {
    for (const Avatar::AvatarPackage& package : catalogue.packagesList) {
      if (package.id == id) items.insert(items.end(), package.itemAssets.begin(), package.itemAssets.end());
    }
  }
  return items;
}

}  // namespace

void ShopBaseAvatarDetailsDialog::EnterDialog() {
  BaseDialog::EnterDialog();
  CoverCG->alpha = 0;
  // The method is virtual, so a derived dialog's override is what a press runs.
  CloseButton->onClick.Connect(this, &ShopBaseAvatarDetailsDialog::OnCloseButtonPressed);
}

void ShopBaseAvatarDetailsDialog::ReleaseDialog() {
  BaseDialog::ReleaseDialog();
  IsPresenting = false;
}

void ShopBaseAvatarDetailsDialog::LoadCover(const std::string& spriteReference) {
  CoverLazyImage->LoadSprite(spriteReference, {this, [this] { Tween::Alpha(CoverCG, 1, COVER_FADE).Unscaled(); }});
}

void ShopBaseAvatarDetailsDialog::LoadContent(const std::vector<Avatar::AvatarItem>& items) {
  // The items are captured by value, because the template may arrive after the caller's vector is
  // gone.
  const auto addCells = [this, items](const ObjectTemplate& cell) {
    for (const Avatar::AvatarItem& item : items)
      ShopCellHelper::InstantiateAvatarItemCell(cell, ContentTransform, item);
  };
  LoadAssetReference<ObjectTemplate>(CellPrefabReference, {this, addCells}, {});
}

void ShopAvatarInappDetailsDialog::Show(const std::string& assetReference, const AvatarInappsAsset& avatarInapp) {
  // Presented as the base type, so the flag taken is the one that the base's `ReleaseDialog`
  // clears.
  Present<ShopBaseAvatarDetailsDialog>(assetReference, [avatarInapp](ShopBaseAvatarDetailsDialog& base) {
    const Ref<ShopAvatarInappDetailsDialog> dialog = base.Object().Get<ShopAvatarInappDetailsDialog>();
    if (!dialog) return;
    dialog->_avatarInapp = avatarInapp;
    // Needed before `SetupInterface`, which shows the number of these items.
    dialog->_avatarItems = ItemsOf(avatarInapp);
    dialog->SetupInterface();
    dialog->LoadContent(dialog->_avatarItems);
  });
}

void ShopAvatarInappDetailsDialog::SetupInterface() {
  LoadCover(_avatarInapp.ShopCoverReference);
  TitleTMP->text = _avatarInapp.title;
  ItemCountTMP->text = fmt::format("{} ITENS", _avatarItems.size());
  DescriptionTMP->text = _avatarInapp.descriptionLong;
  BuyButton->Object().SetActive(true);
  RewardedAdButton->Object().SetActive(false);
  BuyButton->onClick.Clear();
  PriceTMP->text = ShopConstants::WithPrice(ShopConstants::PRICE_STRINGS, ShopConstants::OWNED);
  AdLoadingTMP->Object().SetActive(false);
}

void ShopMovieDetailsDialog::Show(const std::string& assetReference, const MoviesInappsAsset& movieInapp,
                                  PlayAction onPlayMovie, PlayAction onPlayTrailer, Action onClose) {
  Present<ShopMovieDetailsDialog>(assetReference, [=](ShopMovieDetailsDialog& dialog) {
    dialog._movieInapp = movieInapp;
    dialog._onPlayMovieAction = onPlayMovie;
    dialog._onPlayTrailerAction = onPlayTrailer;
    dialog._onCloseButtonAction = onClose;
    dialog.SetupInterface();
  });
}

void ShopMovieDetailsDialog::SetupInterface() {
  _posterLazyImage->LoadSprite(_movieInapp.coverHorizontalImage);
  _logoLazyImage->LoadSprite(_movieInapp.logoImage);
  _castTMP->text = _movieInapp.cast + ", " + _movieInapp.director;
  _descriptionTMP->text = _movieInapp.description;
  _movieButton.SetActive(true);
  // A film without a trailer code gets no trailer button.
  _trailerButton.SetActive(!_movieInapp.trailerHashCode.empty());
}

void ShopMovieDetailsDialog::OnCloseButtonPressed() {
  // The caller's close action is run from this button's handler, not from `ReleaseDialog`.
  AnimateDialogExitV2();
  _onCloseButtonAction();
}

void ShopMovieDetailsDialog::ReleaseDialog() {
  BaseDialog::ReleaseDialog();
  IsPresenting = false;
}

}  // namespace Vantor::Kelvaro::Shop
