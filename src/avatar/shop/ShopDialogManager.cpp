/*
 * Runs the app's shop dialog, from the request to open it to the cells of its tabs.
 * `ShopDialogManager::Show` leaves the wanted tab in a static of `ShopContentController`, and
 * `ShopMenuController` reads it on start and chooses that tab. A choice starts a routine that
 * empties the area, waits briefly and asks for templates. Since the answers come later, each fill
 * has a number, and an answer whose number is out of date adds nothing. Pack and film cells lead
 * back to the manager, which opens their details.
 */
#include "avatar/shop/ShopDialogManager.h"

#include "app/catalogue/InappsProvider.h"
#include "app/economy/MoneySystem.h"
#include "avatar/shop/ShopDetails.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "framework/platform/DeviceInfo.h"
#include "videos/movies/MovieDialogs.h"
#include "videos/player/PlayerCaller.h"

namespace Vantor::Kelvaro::Shop {
namespace {

using Marrek::Addressables::AddressableLoader::LoadAssetReference;

constexpr float REFILL_DELAY = 0.1f;
constexpr float TABLET_SCALE = 1.3f;

}  // namespace

// The dialog

void ShopDialogManager::Show(ShopMenuItem menuItem) {
  if (std::exchange(IsPresenting, true)) return;
  // Stored because the dialog does not exist yet when the tab is asked for. It comes after the
  // check above, so an ignored request does not change the tab of the shop being opened.
  ShopContentController::SelectedMenuItem = menuItem;
  const auto open = [](const ObjectTemplate& dialog) {
    // The dialog clears the flag when it goes; one that could not be made leaves nothing to clear it.
    if (!dialog.Instantiate().Get<ShopDialogManager>()) IsPresenting = false;
  };
  LoadAssetReference<ObjectTemplate>(ADDRESSABLE_PATH, {Owner::Forever(), open}, [] { IsPresenting = false; });
}

// Gives back the flag taken in `Show`; without this the shop could be opened only once.
void ShopDialogManager::ReleaseDialog() {
  BaseDialog::ReleaseDialog();
  IsPresenting = false;
}

void ShopDialogManager::OpenAvatarInappDetails(const AvatarInappsAsset& avatarInapp) {
  ShopAvatarInappDetailsDialog::Show(_shopAvatarDetailsDialogReference, avatarInapp);
}

void ShopDialogManager::OpenMovieDetails(const MoviesInappsAsset& moviesInapp) {
  // `PlayMovie` is static, so the callback is not tied to this dialog.
  Videos::ShopMovieDetailsDialogAlt::Show(_movieDetailsDialogAlternativeReference, moviesInapp,
                                          &ShopDialogManager::PlayMovie);
}

void ShopDialogManager::PlayMovie(const MoviesInappsAsset& movieInapp, Videos::ShopMovieDetailsDialogAlt&) {
  Videos::MovieHelper::PlayMovie(movieInapp);
}

void ShopDialogManager::PlayMovieTrailer(const MoviesInappsAsset& movieInapp) {
  Videos::MovieHelper::PlayMovieTrailer(movieInapp);
}

void ShopHelper::OpenShopDialog(ShopMenuItem menuItem) { ShopDialogManager::Show(menuItem); }

// The tabs

void ShopMenuButton::OnWake() {
  _iconImage->sprite = Assets::LoadSprite(_defaultSprite);
  _selectedBgImage->Object().SetActive(false);
}

void ShopMenuButton::SetSelected(bool selected) {
  _selectedBgImage->Object().SetActive(selected);
  _iconImage->sprite = Assets::LoadSprite(selected ? _selectedSprite : _defaultSprite);
}

// The first tab goes through the same path as a press, so content and buttons agree from the
// start.
void ShopMenuController::OnStart() { Choose(ShopContentController::SelectedMenuItem); }

void ShopMenuController::OnMenuButtonPressed(ShopMenuButton& menuButton) { Choose(menuButton.MenuItem); }

void ShopMenuController::Choose(ShopMenuItem menuItem) {
  _currentMenuItem = menuItem;
  _contentController->LoadContent(menuItem);
  // Every button is set, not just the pressed one, so that the one chosen before loses its mark.
  for (const Ref<ShopMenuButton>& button : _menuButtons) button->SetSelected(button->MenuItem == menuItem);
}

// The content

void ShopContentController::LoadContent(ShopMenuItem menuItem) {
  // A tab pressed while another is still filling replaces it; answers that were meant for the other are dropped.
  if (filling_) filling_.Stop();
  // Stopping the routine does not recall loads it has already asked for; the new number deals with
  // those. If fill 4 has asked for a template and a press starts fill 5, the answer to 4 finds
  // `load_` at 5 and is dropped.
  filling_ = StartRoutine(Fill(menuItem, ++load_));
}

Routine ShopContentController::Fill(ShopMenuItem menuItem, int load) {
  DestroyChildren(_contentTransform);
  // A fill replaced during this wait is stopped before it has asked for anything, so quick presses
  // cost no loads.
  co_await Seconds(REFILL_DELAY);
  const auto current = [this, load] { return IsCurrent(load); };
  switch (menuItem) {
    case ShopMenuItem::Highlights:
    case ShopMenuItem::OtherItems: {
      const std::string& key = menuItem == ShopMenuItem::Highlights ? _highlightsListSO : _otherContentListSO;
      // The number goes along with the request, and `AddShopList` checks it, as the list may
      // arrive after another tab was chosen.
      LoadAssetReference<ShopItemListSO>(
          key, {this, [this, load](const ShopItemListSO& list) { AddShopList(list, load); }}, {});
      break;
    }
    case ShopMenuItem::Avatar: {
      const auto addCells = [this, current](const ObjectTemplate& cell) {
        if (!current()) return;
        for (const AvatarInappsAsset& pack : InappsProvider::Instance().inapps.avatarInapps) {
          // The empty callback is the cell's main action; the details action is the one that opens
          // the pack.
          ShopCellHelper::InstantiateAvatarCell(cell, _contentTransform, pack, {},
                                                {_shopDialogManager, &ShopDialogManager::OpenAvatarInappDetails});
        }
      };
      LoadAssetReference<ObjectTemplate>(_avatarCellReference, {this, addCells}, {});
      break;
    }
    case ShopMenuItem::Movies: {
      const auto addCells = [this, current](const ObjectTemplate& cell) {
        if (!current()) return;
        const std::vector<MoviesInappsAsset>& movies = InappsProvider::Instance().inapps.moviesInapps;
        // Walks the provider's list backwards, so films A, B, C are shown as C, B, A.
        for (auto movie = movies.rbegin(); movie != movies.rend(); ++movie) {
          ShopCellHelper::InstantiateMovieCell(cell, _contentTransform, *movie,
                                               {_shopDialogManager, &ShopDialogManager::OpenMovieDetails});
        }
      };
      LoadAssetReference<ObjectTemplate>(_movieCellReference, {this, addCells}, {});
      break;
    }
    default:
      // A menu item without a case above ends in an error instead of an empty area.
      throw std::runtime_error(fmt::format("Shop content not implemented: {}", NameOf(menuItem)));
  }
}

void ShopContentController::AddShopList(const ShopItemListSO& list, int load) {
  if (!IsCurrent(load)) return;
  for (const ShopItemSO& entry : list.Items) {
    // The entry is copied, since the list may be gone when the cell's template arrives. The number
    // is checked again then, because the tab can change between the two loads.
    const auto addCell = [this, entry, load](const ObjectTemplate& cell) {
      if (!IsCurrent(load)) return;
      if (entry.Type != ShopItemType::MetaverseClothes)
        throw std::runtime_error(fmt::format("Highlight type not implemented: {}", NameOf(entry.Type)));
      ShopCellHelper::InstantiateMVClothesCell(cell, _contentTransform, entry.RelatedObject, {});
    };
    // Each entry has its own template and its own request, so a cell is added when its template
    // arrives.
    LoadAssetReference<ObjectTemplate>(entry.PrefabReference, {this, addCell}, {});
  }
}

// Around the shop

void ShopInstantiator::OnStart() {
  buttonShop->interactable = true;
  imageIconShop->color.a = 1;
}

void ShopCoinsCounter::OnWake() {
  const Ref<Label> label = Object().Get<Label>();
  // Leaves before the listener is added, so `UpdateCoins` is not registered for an object without
  // a label.
  if (!label) return;
  label->text = MoneySystem::Instance().GetPlayerCoinsString();
  // The listener ends with this counter.
  MoneySystem::Instance().AddCallback({this, &ShopCoinsCounter::UpdateCoins});
}

void ShopCoinsCounter::UpdateCoins(float) {
  // The amount passed in is ignored; the text is asked for anew, so it has the same format as the
  // first one.
  Object().Get<Label>()->text = MoneySystem::Instance().GetPlayerCoinsString();
}

void ShopContentScalerComponent::OnWake() {
  // Sets width and height to 1.3 times and leaves depth at 1: content 100 wide is drawn 130 wide.
  // On other devices the scale is left as it is.
  if (Marrek::Devices::DeviceInfo::isTablet()) Object().SetScale(Vec3(TABLET_SCALE, TABLET_SCALE, 1));
}

}  // namespace Vantor::Kelvaro::Shop
