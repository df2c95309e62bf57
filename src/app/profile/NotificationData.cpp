/*
 * Keeps the ids of news cards as decimal text in two sets, so adding an id twice leaves one entry.
 */
#include "app/profile/ApplicationData.h"

namespace Vantor::Kelvaro {

bool NotificationData::Init(bool changed) {
  // `||` stops at the first set it creates, so one call fills at most one gap and has to be
  // repeated.
  return CreateIfAbsent(notificationsSeen) || CreateIfAbsent(notificationsReceived) || changed;
}

void NotificationData::AddSeen(int id) {
  notificationsSeen->insert(std::to_string(id));
  ApplicationData::Save();
}

bool NotificationData::HasSeen(int id) const { return notificationsSeen->contains(std::to_string(id)); }

void NotificationData::AddReceived(int id) {
  notificationsReceived->insert(std::to_string(id));
  ApplicationData::Save();
}

bool NotificationData::HasReceived(int id) const { return notificationsReceived->contains(std::to_string(id)); }

}  // namespace Vantor::Kelvaro
