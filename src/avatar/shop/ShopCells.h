// The tiles of the shop and of its details dialogs. A caller loads a tile's template, and `ShopCellHelper` makes one
// from it and fills it in:
//
//   LoadAssetReference<ObjectTemplate>(cellKey, {this, [this](const ObjectTemplate& cell) {
//     for (const MoviesInappsAsset& movie : movies) ShopCellHelper::InstantiateMovieCell(cell, row, movie, play);
//   }}, {});
#pragma once

#include "app/catalogue/InappsAssets.h"
#include "avatar/data/Catalogue.h"
#include "avatar/shop/ShopItems.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/content/AddressableLoader.h"
#include "framework/ui/kit/ThemeTints.h"
#include "framework/ui/layout/LazyImage.h"

namespace Vantor::Kelvaro::Shop {

using Marrek::Addressables::ObjectTemplate;

/// Its picture shows once it has loaded; until then, a placeholder.
class ShopBaseCell : public Component {
 public:
  virtual void OnCellButtonPressed() = 0;

  Node BadgeNewGO;
  Ref<Image> PlaceholderImage, ThumbImage;
  Ref<Marrek::Components::LazyImage> ThumbLazyImage;
  Ref<Button> CellButton;
};

/// An avatar pack: what it is, how many items it has, and that they are the child's.
class ShopAvatarCell : public ShopBaseCell {
 public:
  void Setup(const AvatarInappsAsset& avatarInapp, Callback<const AvatarInappsAsset&> action,
             Callback<const AvatarInappsAsset&> detailsAction);
  void OnCellButtonPressed() override {}
  void OnDetailsButtonPressed() { _onDetailsButtonAction(_avatarInapp); }

  Ref<Label> _titleTMP, _descriptionTMP, _itemCountTMP, _priceTMP;
  Ref<Image> _background, _foreground, _itemsBackgroundImage;
  Ref<Application::SlimeUI::VNFocusLight> _focusLight;
  Node _contentGO;

 private:
  AvatarInappsAsset _avatarInapp;
  Callback<const AvatarInappsAsset&> _onCellButtonAction, _onDetailsButtonAction;
};

/// A film's poster; pressing it hands the film on.
class ShopMovieCell : public ShopBaseCell {
 public:
  void Setup(const MoviesInappsAsset& movieInapp, Callback<const MoviesInappsAsset&> action);
  void OnCellButtonPressed() override { _onCellButtonAction(_movieInapp); }

 private:
  MoviesInappsAsset _movieInapp;
  Callback<const MoviesInappsAsset&> _onCellButtonAction;
};

/// A clothing offer of the world, which the child has.
class ShopMVClothesCell : public ShopBaseCell {
 public:
  void Setup(const ShopProductSO& productSO, Callback<const ShopProductSO&> action);
  void OnCellButtonPressed() override {}

  Ref<Label> _titleTMP, _priceTMP;

 private:
  ShopProductSO _productSO;
  Callback<const ShopProductSO&> _onCellButtonAction;
};

/// One item of a pack.
class ShopAvatarItemCell : public Component {
 public:
  void Setup(const Avatar::AvatarItem& avatarItem);

  Ref<Marrek::Components::LazyImage> _thumbLazyImage;

 private:
  Avatar::AvatarItem _avatarItem;
};

namespace ShopCellHelper {
Ref<ShopAvatarCell> InstantiateAvatarCell(const ObjectTemplate& cell, Node parent, const AvatarInappsAsset& avatarInapp,
                                          Callback<const AvatarInappsAsset&> action,
                                          Callback<const AvatarInappsAsset&> detailsAction);
Ref<ShopAvatarItemCell> InstantiateAvatarItemCell(const ObjectTemplate& cell, Node parent,
                                                  const Avatar::AvatarItem& avatarItem);
Ref<ShopMovieCell> InstantiateMovieCell(const ObjectTemplate& cell, Node parent, const MoviesInappsAsset& movieInapp,
                                        Callback<const MoviesInappsAsset&> action);
Ref<ShopMVClothesCell> InstantiateMVClothesCell(const ObjectTemplate& cell, Node parent, const ShopProductSO& productSO,
                                                Callback<const ShopProductSO&> action);
}  // namespace ShopCellHelper

}  // namespace Vantor::Kelvaro::Shop
