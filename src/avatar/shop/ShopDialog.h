// The framework's own shop, simpler than the app's: a tab of avatar packs and one of films, with cards, and a details
// dialog of a pack. Everything in it is open to the child. It is opened with `ShopDialog::Show(ShopTabName::Movies)`;
// the app's screens open the app's shop instead (ShopDialogManager.h).
#pragma once

#include "app/catalogue/InappsAssets.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/dialogs/BaseDialog.h"
#include "framework/ui/kit/ColorCollections.h"
#include "framework/ui/kit/ThemeTints.h"
#include "framework/ui/kit/VNButton.h"
#include "framework/ui/layout/LazyImage.h"
#include "framework/ui/layout/SafeArea.h"

namespace Vantor::Kelvaro::Videos {
class MoviesManager;
}

namespace Vantor::Marrek::Shop {

using Components::LazyImage;
using Kelvaro::AvatarInappsAsset;
using Kelvaro::MoviesInappsAsset;

enum class ShopTabName { Plan, Avatar, Movies, Coins };

/// What a tab shows; the base shows nothing.
class TabContent : public Component {
 public:
  virtual void LoadContent() {}
  virtual void ReloadTab() {}

  /// Holds the cards, in a row.
  Node Content;
};

struct ShopTab {
  std::string name;
  int index = 0;
  ShopTabName shopTabName{};
  /// Shown while the tab is not chosen, and while it is.
  Ref<Button> TabBtn, TabBtnActive;
  Ref<Shop::TabContent> TabContent;
};

class ShopDialog : public BaseUI::BaseDialog {
 public:
  static constexpr char TEMPLATE[] = "Dialogs/ShopDialog";

  static Ref<ShopDialog> Show(ShopTabName tab);

  std::vector<ShopTab> Tabs;
  Ref<Button> closeButton;
  Ref<BaseUI::SafeArea> safeArea;

 protected:
  void EnterDialog() override;

 private:
  void Select(int index);
};

class TabAvatar;

class AvatarPackElement : public Component {
 public:
  void Set(const AvatarInappsAsset& pack, TabAvatar& tabAvatar);

  Ref<Image> Background, Foreground, TagItems, Glow;
  Ref<Label> ItensText, Title, Description;
  Ref<LazyImage> Cover;
  Ref<Kelvaro::Application::SlimeUI::VNButton> BuyButton;
  Node PackUnlockedButton, NewTag;
  Ref<Button> CardButton;
  bool IsNew = false;
  AvatarInappsAsset avatarPackData;
};

class TabAvatar : public TabContent {
 public:
  void LoadContent() override;
  void OnBuyAvatarPack(const AvatarInappsAsset&) {}

  std::vector<AvatarInappsAsset> avatarPacks;
  std::string avatarPackElementPrefab;
  Ref<BaseUI::SafeArea> safeArea;
};

class MovieShopElement : public Component {
 public:
  void Set(const MoviesInappsAsset& movie, Action onReload, Kelvaro::Videos::MoviesManager& moviesManager);

  Ref<LazyImage> Poster;
  Ref<Button> DetailBtn;
  Ref<Kelvaro::Application::SlimeUI::VNButton> BuyButton;
  bool sold = false;
  MoviesInappsAsset movieData;
};

class TabMovies : public TabContent {
 public:
  void LoadContent() override;
  void ReloadTab() override;
  /// Null, with an error, when no film has that place.
  const MoviesInappsAsset* GetMovieByOrderInList(int order) const;

  std::vector<MoviesInappsAsset> movies;
  std::string movieElementPrefab;
  Ref<Kelvaro::Videos::MoviesManager> moviesManager;
  Ref<BaseUI::SafeArea> safeArea;
  bool marginsDone = false;
};

class AvatarPackIndividualItem : public Component {
 public:
  void Set(const std::string& reference) { Cover->LoadSprite(reference); }

  Ref<LazyImage> Cover;
};

class ItemPriceController : public Component {
 public:
  void UpdateText(const std::string& newText) { PriceButton->SetText(newText); }

  Ref<Kelvaro::Application::SlimeUI::VNButton> PriceButton;
};

/// A pack with each of its items.
class AvatarPackDetailsDialog : public BaseUI::BaseDialog {
 public:
  static constexpr char TEMPLATE[] = "Dialogs/AvatarPackDetailDialog";

  static Ref<AvatarPackDetailsDialog> Show(const AvatarInappsAsset& pack, Action onBuy);
  void SetShopVisibility(bool buyButtonActive, bool packUnlockedActive);

  Node Content;
  Ref<LazyImage> Cover;
  Ref<Label> Title, Description, ItensText;
  std::string PackItemPrefab;
  Ref<Kelvaro::Application::SlimeUI::VNFocusLight> focusLight;
  Ref<Engine::ScrollView> contentScrollRect;
  Node buyButton, packUnlockedButton, buyButtonGO;
  AvatarInappsAsset pack;
  Action onBuy;
};

}  // namespace Vantor::Marrek::Shop
