/*
 * Answers the app's requests for phone features, mostly by opening an overlay and filling it from
 * its root node. The players read their queue first, an advert leaves its outcome in lastAdvert_
 * for the app to ask about later, and the permission prompt leaves its answer in the store.
 */
#include "device/DesktopPlugin.h"

#include <random>

#include "device/adverts/AdvertStock.h"
#include "device/scenes/Screens.h"
#include "device/share/PicturesFolder.h"
#include "engine/core/Log.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Overlay.h"
#include "engine/storage/Store.h"

namespace Vantor::Plugin {
namespace {

constexpr char NOTIFICATIONS_ALLOWED_KEY[] = "DeviceNotificationsAllowed";

bool OpenPlayer(const Kelvaro::PlayerLaunch& launch, PlayerKind kind) {
  // Read before the overlay opens, so a launch with nothing to play answers false and shows no
  // screen.
  const std::optional<PlayQueue> queue = PlayQueue::Read(launch, kind);
  return queue && Overlay::Open("player", [queue](Node root) { BuildPlayer(root, *queue); });
}

/// Not from the app's random source, whose sequence a seed must reproduce.
std::string NewToken() {
  std::random_device source;
  return fmt::format("local-{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}  // namespace

bool DesktopPlugin::StartPlayer(const Kelvaro::PlayerLaunch& launch) {
  return OpenPlayer(launch, PlayerKind::Episodes);
}

bool DesktopPlugin::StartMoviePlayer(const Kelvaro::PlayerLaunch& launch) {
  return OpenPlayer(launch, PlayerKind::Film);
}

void DesktopPlugin::ShareImage(const std::string& path) {
  const auto build = [path](Node root) {
    const std::optional<Pixels> picture = Pixels::Load(path);
    if (!picture) Log::Warning("There is no picture to share at {}", path);
    // The sheet opens even if the picture can't be loaded, but then nothing is saved to the
    // pictures folder.
    BuildShareSheet(root, picture, picture ? SaveToPictures(path) : std::nullopt);
  };
  Overlay::Open("share", build, {.opaque = false});
}

void DesktopPlugin::LoadRewarded(const std::string& /*adUnitId*/, const std::string& requestKey) {
  AdvertStock::Instance().Load(requestKey);
}

bool DesktopPlugin::ShowRewarded(const std::string& adUnitId, const std::string& requestKey) {
  // The key may never have been loaded; if it was, this is the advert after the one that is shown now.
  LoadRewarded(adUnitId, requestKey);
  const auto onEnd = [this](bool watched) { lastAdvert_ = watched ? AdvertOutcome::Earned : AdvertOutcome::Dismissed; };
  const auto build = [this, onEnd](Node root) { BuildAdvert(root, advertsShown_++, {Owner::Forever(), onEnd}); };
  const bool shown = Device::IsOnline() && Overlay::Open("advert", build);
  // None while the advert runs, so neither HasAdReward nor HasRewardDismissed repeats the result
  // of the last one. An advert that can't be shown counts as dismissed.
  lastAdvert_ = shown ? AdvertOutcome::None : AdvertOutcome::Dismissed;
  return shown;
}

void DesktopPlugin::RequestNotificationPermission() {
  // No refusal is stored here, so the prompt returns with each request until the 1 is set.
  if (Store::GetInt(NOTIFICATIONS_ALLOWED_KEY) == 1) return;
  const auto build = [](Node root) {
    BuildPermissionPrompt(root, [] { Store::SetInt(NOTIFICATIONS_ALLOWED_KEY, 1); });
  };
  Overlay::Open("permission", build, {.opaque = false});
}

std::string DesktopPlugin::StartPushService() {
  // Made once and kept, so repeated calls announce the same token.
  if (pushToken_.empty()) pushToken_ = NewToken();
  Post({Owner::Forever(), [token = pushToken_] { onPushToken.Emit(token); }});
  return {};
}

}  // namespace Vantor::Plugin
