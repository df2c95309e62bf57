/*
 * Connects the push signals to the log, starts the push service and keeps the permission flag in
 * the store. The signals are connected before the service starts, so a token that arrives during
 * the start is not missed. Asking for permission does not set the flag; that takes a separate call
 * to `SetPermissionRequested`.
 */
#include "app/bridges/CloudMessaging.h"

#include "app/bridges/NativePlugin.h"
#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "engine/storage/Store.h"

namespace Vantor::Kelvaro {
namespace {

constexpr char PERMISSION_KEY[] = "NotificationPermissionReqest";

}  // namespace

CloudMessaging& CloudMessaging::Instance() { return Service<CloudMessaging>("@CloudMessaging"); }

void CloudMessaging::Init() {
  // Whoever holds the token can write to this device, so it stays out of the log.
  NativePlugin::onPushToken.Connect(this, [] { Log::Info("Received a push registration token"); });
  NativePlugin::onPushMessage.Connect(
      this, [](const std::string& sender) { Log::Info("Received a push message from {}", sender); });

  const std::string problem = NativePlugin::Current().StartPushService();
  isMessagingReady = problem.empty();
  if (!isMessagingReady) Log::Warning("Push messaging is unavailable: {}", problem);
}

void CloudMessaging::RequestPermission(Action onContinue) {
  // The action is copied into the closure, which may run after this call has returned.
  const auto onDone = [onContinue] {
    onContinue();
    Log::Info("The push permission request is done");
  };
  NativePlugin::Current().RequestPushPermission({this, onDone});
}

// Any stored value other than 1 counts as not asked.
bool CloudMessaging::HasRequestedPermission() { return Store::GetInt(PERMISSION_KEY) == 1; }

void CloudMessaging::SetPermissionRequested(bool requested) { Store::SetInt(PERMISSION_KEY, requested ? 1 : 0); }

}  // namespace Vantor::Kelvaro
