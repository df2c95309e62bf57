#pragma once

#include <set>

#include "app/profile/Repair.h"

namespace Vantor::Kelvaro {

/// Which cards of the news feed the child was shown and has opened. Adding one saves.
struct NotificationData {
  bool Init(bool changed);

  void AddSeen(int id);
  bool HasSeen(int id) const;
  void AddReceived(int id);
  bool HasReceived(int id) const;

  std::optional<std::set<std::string>> notificationsSeen{std::in_place};
  std::optional<std::set<std::string>> notificationsReceived{std::in_place};
  /// The developer panel's switch that lets test cards through.
  bool showTestNotifications = false;
  KELVARO_RECORD(notificationsSeen, notificationsReceived, showTestNotifications)
};

}  // namespace Vantor::Kelvaro
