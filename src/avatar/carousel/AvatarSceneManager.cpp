/*
 * Connects the avatar scene to the app's navigation: the back key is bound when the scene starts
 * and released when it is destroyed. Destruction also drops the picker's and the ring's
 * controllers, so state kept in them does not outlive the visit.
 */
#include "avatar/carousel/AvatarSceneManager.h"

#include "app/tables/Scenes.h"
#include "avatar/carousel/AvatarCarousselController.h"
#include "avatar/picker/ItemPicker.h"
#include "avatar/picker/ItemPickerController.h"
#include "avatar/shop/ShopDialogManager.h"
#include "avatar/view/AvatarSnapCamera.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/ui/settings/SettingsDialog.h"

namespace Vantor::Kelvaro::Avatar {

using Marrek::Navigation::BackController;
namespace Navigator = Marrek::Navigation::Navigator;

void AvatarSceneManager::OnStart() {
  Navigator::SetBackScene(Scenes::HOME);
  BackController::Instance().RegisterBackListener(backKey, {this, &AvatarSceneManager::OnBackClick});
  Instance = this;
}

void AvatarSceneManager::OnDestroy() {
  BackController::Instance().UnregisterBackListener(backKey);
  ItemPickerController::SelfDestruct();
  AvatarCarousselController::SelfDestruct();
}

void AvatarSceneManager::OnBackClick() {
  // Leaving from the edit mode: the picture follows the outfit, which is saved already.
  if (AvatarCarousselController::Exists() && AvatarCarousselController::Instance().InEditMode() &&
      ItemPicker::Instance && ItemPicker::Instance->snapCamera) {
    // The snapshot has to come before the navigation, since the scene's end drops the controller
    // that holds the edited item set. The condition asks Exists() first because Instance() would
    // make a new carousel controller.
    const AvatarItemSet& edited = ItemPickerController::Instance().activeItemSet();
    ItemPicker::Instance->snapCamera->TakeSnap(edited.avatarImageFile);
  }
  Navigator::NavigateBackWithTransition();
}

void AvatarSceneManager::OnSettingsClick() { Marrek::Settings::SettingsDialog::Show(); }

void AvatarSceneManager::OpenShop() { Shop::ShopDialogManager::Show(Shop::ShopMenuItem::Avatar); }

}  // namespace Vantor::Kelvaro::Avatar
