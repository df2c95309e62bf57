/*
 * Compares the downloaded feed with the profile's seen marks to set the indicator, and opens the
 * dialog on request.
 */
#include "home/news/NotificationButtonController.h"

#include "app/profile/ApplicationData.h"
#include "home/news/NotificationsDialog.h"

namespace Vantor::Kelvaro::Notifications {

void NotificationsInstantiator::InstantiateNotifications() { NotificationsDialog::Show(); }

void NotificationButtonController::CheckHasNewNotifications(bool showNotificationsDialog) {
  const std::optional<Feed> feed = ReadDownloadedFeed();
  if (!feed) return;
  const NotificationData& marks = *CurrentProfile().notificationData;
  // With cards 4 and 7 and only 4 seen, this is true; an empty feed gives false and switches the
  // dot off.
  const bool hasNews = std::ranges::any_of(*feed, [&](const Notification& card) { return !marks.HasSeen(card.id); });
  notificationIndicator.SetActive(hasNews);
  if (hasNews && showNotificationsDialog) InstantiateNotifications();
}

}  // namespace Vantor::Kelvaro::Notifications
