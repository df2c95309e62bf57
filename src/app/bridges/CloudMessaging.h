#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro {

/// The app's link to the push service. Tokens and messages are only noted in the log: notifications themselves are the
/// system's business. It also remembers whether the permission for them was asked for.
class CloudMessaging : public Component {
 public:
  static CloudMessaging& Instance();

  void Init();
  /// Runs `onContinue` when the request has ended, however it did.
  void RequestPermission(Action onContinue = {});

  static bool HasRequestedPermission();
  static void SetPermissionRequested(bool requested);

  /// Whether the last check found the service available.
  bool isMessagingReady = false;
};

}  // namespace Vantor::Kelvaro
