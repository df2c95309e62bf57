/*
 * Starts the home screen: asks for notifications if that has not been done, loads the islands
 * beside this scene, then offers the gift or goes on to the advert and the storage check. The gift
 * and the rest exclude each other on one start, and the storage check follows on either path.
 * Static flags carry what was already done from one visit to the next.
 */
#include "home/screen/HomeSceneManager.h"

#include "app/bridges/AdmobController.h"
#include "app/bridges/AndroidPlugin.h"
#include "app/bridges/AndroidVersion.h"
#include "app/bridges/CloudMessaging.h"
#include "app/economy/ClubeDoQuenloManager.h"
#include "app/tables/AlertTemplates.h"
#include "app/tables/Scenes.h"
#include "engine/core/Stage.h"
#include "framework/platform/DeviceInfo.h"
#include "framework/platform/Extensions.h"
#include "framework/storage/BuildSettings.h"
#include "home/news/NotificationButtonController.h"

namespace Vantor::Kelvaro::Home {
namespace {

/// Up to this version, Android shows notifications without asking.
constexpr int LAST_SDK_WITHOUT_PERMISSION = 32;
constexpr int MONTHLY_GIFT = 10000;

void AskOnAndroid() {
  // On these versions the request is not marked as made, so `OnStart` comes through here again on
  // each visit. From 33 on, the question is asked.
  if (AndroidVersion::SDK_INT <= LAST_SDK_WITHOUT_PERMISSION) return;
  CloudMessaging::Instance().RequestPermission([] {
    AndroidPlugin::RequestNotificationPermission();
    CloudMessaging::SetPermissionRequested(true);
  });
}

void AskOnIOS() {
  CloudMessaging::Instance().Init();
  CloudMessaging::Instance().RequestPermission([] { CloudMessaging::SetPermissionRequested(true); });
}

}  // namespace

void HomeSceneManager::OnStart() {
  if (!CloudMessaging::HasRequestedPermission()) Marrek::Extensions::RunAndroid(AskOnAndroid, AskOnIOS);
  Stage::Load(Scenes::ISLANDS, {.mode = LoadMode::Additive});
  Notifications::NotificationButtonController::Instance->CheckHasNewNotifications(false);
  // The screen's music begins as the rest of the scene starts. The gift's show pauses whatever plays when it opens, so
  // it waits for that.
  After(NextFrame(), [this] { OfferOrGoOn(); });
}

void HomeSceneManager::OfferOrGoOn() {
  // The dialog was given the storage check as its callback. The advert's flag stays untouched, so
  // the advert can still come on a later visit.
  if (OfferMonthlyGift()) return;
  if (std::exchange(shouldDisplayAd, false)) {
    AdmobController::Instance().ShowInterstitial(Marrek::BuildSettings::Get("adIntroInterstitial"));
  }
  CheckDeviceStorage();
}

void HomeSceneManager::OnDestroy() { Stage::Unload(Stage::Find(Scenes::ISLANDS)); }

bool HomeSceneManager::OfferMonthlyGift() {
  // The flag is set by the look itself, even if no gift turns out to be due.
  if (std::exchange(shouldSkipMonthlyRewardCheck, true)) return false;
  if (!ClubeDoQuenloManager::Instance().CanRedeemCoins()) return false;
  monthlyRewardDialog->Show(ClubeDoQuenlo::MonthlyPrizeLayoutTheme::Red, MONTHLY_GIFT,
                            {this, &HomeSceneManager::CheckDeviceStorage});
  return true;
}

void HomeSceneManager::CheckDeviceStorage() {
  if (!Marrek::Devices::DeviceInfo::hasStorageForVideoDownload()) AlertTemplates::DisplayStorageLowDialog();
}

}  // namespace Vantor::Kelvaro::Home
