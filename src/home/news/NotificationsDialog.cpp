/*
 * Runs the news feed from opening to release. Open starts the download, whose outcome leads to
 * LoadFile or LoadFallback, and both end in BuildList, which makes the cards. A card's button
 * comes back through OnClickButton, which may call Close; the background fade then leads to
 * OnClosed. The open_ flag holds from Open until Release, so it also covers the exit animation.
 */
#include "home/news/NotificationsDialog.h"

#include <fmt/format.h>

#include "app/profile/ApplicationData.h"
#include "app/tables/Constants.h"
#include "engine/core/Stage.h"
#include "framework/content/DownloadQueue.h"
#include "framework/platform/DeviceInfo.h"
#include "framework/storage/FileHelper.h"
#include "framework/ui/input/ClickableGameElement.h"
#include "home/news/CardLinks.h"
#include "home/news/NotificationButtonController.h"
#include "home/news/NotificationItem.h"

namespace Vantor::Kelvaro::Notifications {
namespace {

using Marrek::Interactions::ClickableGameElement;

constexpr char FALLBACK_DOCUMENT[] = "Json/notifications_fallback", TEST_DOCUMENT[] = "Json/notifications_test";
constexpr float PHONE_SCALE = 1.5f;
constexpr float DARKNESS = 0.8f;

}  // namespace

void NotificationsDialog::Show() {
  // The search has to include inactive objects, as the feed is inactive between openings.
  if (const auto feed = Stage::FindFirst<NotificationsDialog>(true)) feed->Open();
}

void NotificationsDialog::OnWake() { ClickableGameElement::BlockClicks(); }

void NotificationsDialog::Open() {
  if (std::exchange(open_, true)) return;
  Object().SetActive(true);
  // The last opening's cards must not be pressed while the document is on its way.
  ClearList();
  loading.SetActive(true);
  // Error, cancellation and server error all show the bundled document, so the feed is never left
  // on its loading sign by a failed download.
  const Action fallback{this, &NotificationsDialog::LoadFallback};
  Marrek::Downloaders::MarrekFileDownloader::Instance().StartDownload(
      {.url = Constants::NOTIFICATIONS_JSON_LINK(),
       .fileName = Constants::NOTIFICATIONS_FILE,
       .key = Constants::NOTIFICATIONS_FILE,
       .onFinish = {this, &NotificationsDialog::LoadFile},
       .onError = fallback,
       .onCancel = fallback,
       .onServerError = fallback});
  if (!Marrek::Devices::DeviceInfo::isTablet()) notificationsParent.SetScale(Vec3(PHONE_SCALE));
  notificationsScrollRect->ScrollToStart();
  semiTransparentBackground->color = BLACK.WithAlpha(DARKNESS);
  EnterDialog();
}

void NotificationsDialog::LoadFile() {
  std::optional<Feed> feed = ReadDownloadedFeed();
  // A download that finished can still hold an unreadable document, which is treated like a failed
  // one.
  feed ? BuildList(std::move(*feed)) : LoadFallback();
}

void NotificationsDialog::LoadFallback() { BuildList(Json::LoadAsset<Feed>(FALLBACK_DOCUMENT)); }

void NotificationsDialog::ClearList() {
  for (const Node child : notificationsParent.Children()) {
    // The heading is recognised by its name alone, so renaming that object would get it destroyed
    // with the cards.
    if (child.Name() != HEADING) DestroyNow(child);
  }
}

void NotificationsDialog::BuildList(Feed notifications) {
  // The download may end after the feed has closed; nothing is built then.
  if (!open_) return;
  // Clearing here as well makes a second build replace the first one's cards instead of adding to
  // them.
  ClearList();
  if (CurrentProfile().notificationData->showTestNotifications) {
    std::ranges::move(Json::LoadAsset<Feed>(TEST_DOCUMENT), std::back_inserter(notifications));
  }
  for (const Notification& card : notifications) {
    const bool hasSeen = CurrentProfile().notificationData->HasSeen(card.id);
    // A seen IMMORTAL card stays in the list in its seen colours; a seen MORTAL one is skipped and
    // not marked received again.
    if (hasSeen && card.cardType == Notification::CardType::MORTAL) continue;
    const Node object = Instantiate(notificationTemplate, notificationsParent);
    const auto item = object.SetName(fmt::format("Notification_{}", card.id)).Get<NotificationItem>();
    // Must come before SetNotification, which reads the seen colours through this reference.
    item->notificationsDialog = this;
    item->SetNotification(card, hasSeen);
    CurrentProfile().notificationData->AddReceived(card.id);
  }
  // Added after the loop, so the call card comes last, even when the feed is empty.
  const Node call = Instantiate(notificationQuenloCallTemplate, notificationsParent);
  call.Get<NotificationQuenloCall>()->notificationsDialog = this;
  loading.SetActive(false);
}

void NotificationsDialog::OnClickButton(const Notification& n) {
  // The closing test stands first, so a late press cannot run a link during the exit.
  if (!IsClosing() && FollowLink(n) == AfterLink::CloseFeed) Close();
}

// Borrows the card path with a bare BUY card; nothing is marked seen, since that happens in the
// item.
void NotificationsDialog::ShowShop() { OnClickButton({.actionType = Notification::ActionType::BUY}); }

void NotificationsDialog::Close() {
  // open_ is still true while the exit runs, so Show does nothing until the fade has ended.
  if (!open_) return;
  notificationsScrollRect->ScrollToStart();
  AnimateDialogExitV2();
}

void NotificationsDialog::AnimateBackgroundExitV2() {
  Tween::Alpha(semiTransparentBackground, 0, animTime / 2)
      .Unscaled()
      .OnComplete({this, &NotificationsDialog::OnClosed});
}

// Shared by the normal close and by destruction. Clearing open_ here keeps OnDestroy from
// releasing a second time.
void NotificationsDialog::Release() {
  open_ = false;
  ClickableGameElement::UnblockClicks();
  ReleaseDialog();
}

void NotificationsDialog::OnClosed() {
  Release();
  Marrek::Files::FileHelper::ClearTextureDictionary();
  // Cards may have been seen meanwhile, so the dot is worked out again. Passing false matters:
  // true would open the feed again whenever an unseen card remained.
  if (const auto button = NotificationButtonController::Instance) button->CheckHasNewNotifications(false);
  Object().SetActive(false);
}

void NotificationsDialog::OnDestroy() {
  // Covers a feed destroyed while open or still fading out, before OnClosed has run.
  if (open_) Release();
}

}  // namespace Vantor::Kelvaro::Notifications
