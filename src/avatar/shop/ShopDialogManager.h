// The shop: a dialog of downloadable content with four tabs, whose content area is built anew for each tab chosen.
// Other screens open it through `ShopHelper::OpenShopDialog(ShopMenuItem::Movies)`.
#pragma once

#include "avatar/shop/ShopCells.h"
#include "framework/ui/dialogs/BaseDialog.h"

namespace Vantor::Kelvaro::Videos {
class ShopMovieDetailsDialogAlt;
}

namespace Vantor::Kelvaro::Shop {

class ShopContentController;

class ShopDialogManager : public Marrek::BaseUI::BaseDialog {
 public:
  static constexpr char ADDRESSABLE_PATH[] = "Shop/ShopDialog";
  /// From the request until the dialog is gone, or its template could not be had.
  static inline bool IsPresenting = false;

  static void Show(ShopMenuItem menuItem);

  void OpenAvatarInappDetails(const AvatarInappsAsset& avatarInapp);
  void OpenMovieDetails(const MoviesInappsAsset& moviesInapp);
  static void PlayMovie(const MoviesInappsAsset& movieInapp, Videos::ShopMovieDetailsDialogAlt& dialog);
  static void PlayMovieTrailer(const MoviesInappsAsset& movieInapp);
  void OnBackButtonPressed() { AnimateDialogExitV2(); }

  Ref<ShopContentController> _contentController;
  std::string _movieDetailsDialogAlternativeReference;
  std::string _shopAvatarDetailsDialogReference;

 protected:
  void ReleaseDialog() override;
};

namespace ShopHelper {
void OpenShopDialog(ShopMenuItem menuItem);
}

class ShopMenuButton : public Component {
 public:
  void SetSelected(bool selected);

  ShopMenuItem MenuItem{};
  Ref<Image> _selectedBgImage, _iconImage;
  /// Sprite keys.
  std::string _defaultSprite, _selectedSprite;

 protected:
  void OnWake() override;
};

class ShopMenuController : public Component {
 public:
  void OnMenuButtonPressed(ShopMenuButton& menuButton);

  Ref<ShopContentController> _contentController;
  std::vector<Ref<ShopMenuButton>> _menuButtons;
  ShopMenuItem _currentMenuItem{};

 protected:
  void OnStart() override;

 private:
  void Choose(ShopMenuItem menuItem);
};

class ShopContentController : public Component {
 public:
  /// Where the next shop opens.
  static inline ShopMenuItem SelectedMenuItem = ShopMenuItem::Highlights;

  /// Clears the area and fills it a moment later. Of quick presses, the last one's tab is shown.
  void LoadContent(ShopMenuItem menuItem);

  Ref<ShopDialogManager> _shopDialogManager;
  std::string _highlightsListSO, _otherContentListSO;
  std::string _avatarCellReference, _movieCellReference;
  Node _contentTransform;

 private:
  Routine Fill(ShopMenuItem menuItem, int load);
  void AddShopList(const ShopItemListSO& list, int load);
  bool IsCurrent(int load) const { return load == load_; }

  RoutineHandle filling_;
  int load_ = 0;
};

/// The shop's button on a screen.
class ShopInstantiator : public Component {
 public:
  void InstantiateShop() { ShopDialogManager::Show(ShopMenuItem::Highlights); }

  Ref<Button> buttonShop;
  Ref<Image> imageIconShop;

 protected:
  void OnStart() override;
};

/// The child's coins, kept up to date.
class ShopCoinsCounter : public Component {
 public:
  void UpdateCoins(float value);

 protected:
  void OnWake() override;
};

/// Draws the content larger on a tablet.
class ShopContentScalerComponent : public Component {
 protected:
  void OnWake() override;
};

}  // namespace Vantor::Kelvaro::Shop
