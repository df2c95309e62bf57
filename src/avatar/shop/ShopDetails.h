// The shop's details dialogs, both downloadable content: one shows an avatar pack with every item in it, the other a
// film with buttons for it and its trailer. A request is ignored while a dialog of the same kind is on its way or open.
#pragma once

#include "avatar/shop/ShopCells.h"
#include "framework/ui/dialogs/BaseDialog.h"

namespace Vantor::Kelvaro::Shop {

class ShopBaseAvatarDetailsDialog : public Marrek::BaseUI::BaseDialog {
 public:
  static constexpr char ADDRESSABLE_PATH[] = "Shop/ShopAvatarDetailsDialog";
  static inline bool IsPresenting = false;

  virtual void OnCloseButtonPressed() { AnimateDialogExitV2(); }
  virtual void OnBuyButtonPressed() { throw std::logic_error("OnBuyButtonPressed Not implemented"); }

  void LoadCover(const std::string& spriteReference);
  void LoadContent(const std::vector<Avatar::AvatarItem>& items);

  std::string CellPrefabReference;
  Ref<Marrek::Components::LazyImage> CoverLazyImage;
  Ref<CanvasGroup> CoverCG;
  Ref<Label> TitleTMP, ItemCountTMP, PriceTMP, DescriptionTMP, InstructionsTMP, AdLoadingTMP;
  Node ContentTransform;
  Ref<Button> BuyButton, RewardedAdButton, CloseButton;

 protected:
  void EnterDialog() override;
  void ReleaseDialog() override;
};

/// A pack of the shop, which the child has.
class ShopAvatarInappDetailsDialog : public ShopBaseAvatarDetailsDialog {
 public:
  static void Show(const AvatarInappsAsset& avatarInapp) { Show(ADDRESSABLE_PATH, avatarInapp); }
  static void Show(const std::string& assetReference, const AvatarInappsAsset& avatarInapp);

  void OnBuyButtonPressed() override {}

 private:
  void SetupInterface();

  AvatarInappsAsset _avatarInapp;
  std::vector<Avatar::AvatarItem> _avatarItems;
};

class ShopMovieDetailsDialog : public Marrek::BaseUI::BaseDialog {
 public:
  static constexpr char ADDRESSABLE_PATH[] = "Shop/ShopMovieDetailsDialog";
  static inline bool IsPresenting = false;
  using PlayAction = Callback<const MoviesInappsAsset&, ShopMovieDetailsDialog&>;

  static void Show(const MoviesInappsAsset& movieInapp, PlayAction onPlayMovie, PlayAction onPlayTrailer,
                   Action onClose = {}) {
    Show(ADDRESSABLE_PATH, movieInapp, std::move(onPlayMovie), std::move(onPlayTrailer), std::move(onClose));
  }
  static void Show(const std::string& assetReference, const MoviesInappsAsset& movieInapp, PlayAction onPlayMovie,
                   PlayAction onPlayTrailer, Action onClose = {});

  void OnMovieButtonPressed() { _onPlayMovieAction(_movieInapp, *this); }
  void OnTrailerButtonPressed() { _onPlayTrailerAction(_movieInapp, *this); }
  void OnCloseButtonPressed();

  Ref<Marrek::Components::LazyImage> _posterLazyImage, _logoLazyImage;
  Ref<Label> _castTMP, _descriptionTMP;
  Node _movieButton, _trailerButton;

 protected:
  void ReleaseDialog() override;

 private:
  void SetupInterface();

  MoviesInappsAsset _movieInapp;
  PlayAction _onPlayMovieAction, _onPlayTrailerAction;
  Action _onCloseButtonAction;
};

}  // namespace Vantor::Kelvaro::Shop
