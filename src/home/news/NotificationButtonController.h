#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Notifications {

/// Lets any button open the feed.
class NotificationsInstantiator : public Component {
 public:
  void InstantiateNotifications();
};

/// The home screen's news button, whose red dot tells that the downloaded feed holds a card not yet opened.
class NotificationButtonController : public NotificationsInstantiator {
 public:
  static inline Ref<NotificationButtonController> Instance;

  /// Without a readable document the dot keeps its state. `showNotificationsDialog` also opens a feed that has news.
  void CheckHasNewNotifications(bool showNotificationsDialog);

  Node notificationIndicator;

 protected:
  void OnWake() override { Instance = this; }
};

}  // namespace Vantor::Kelvaro::Notifications
