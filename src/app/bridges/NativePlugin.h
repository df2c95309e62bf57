#pragma once

#include <optional>

#include "engine/core/Signal.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro {

/// What a player is started with. The files are written by then.
struct PlayerLaunch {
  /// Holds the downloaded episodes.
  std::string resourcesFolder;
  std::string playlistPath;
  std::string favoritesPath;
  std::optional<std::string> reactionsPath;
  std::string configPath;
  int startIndex = 0;
  bool shouldDisplayAds = false;
};

/// The device's side of the bridges. The device derives from this and installs itself; the app reaches it only through
/// `AndroidPlugin`, which announces each call, and `CloudMessaging`. As it stands it is a device where nothing starts.
///
/// A player or an advert that answers false did not start. The bridge then pauses and resumes the app by itself, as if
/// the thing had opened and closed, and for a film also sends "ReturnToMetaverseCinema".
class NativePlugin {
 public:
  static NativePlugin& Current();
  static void Install(std::unique_ptr<NativePlugin> plugin);

  /// Delivers a native message to a persistent object, in a later frame in which the app is not paused:
  ///
  ///   SendMessage("AdMobListener", "AdUnitStatusChanged", "candyRewarded:1");
  ///   SendMessage("BackgroundWatcher", "ReturnToMetaverseCinema");
  static void SendMessage(std::string objectName, std::string method, std::string text = {});

  virtual ~NativePlugin() = default;

  virtual bool StartPlayer(const PlayerLaunch&) { return false; }
  virtual bool StartMoviePlayer(const PlayerLaunch&) { return false; }
  virtual void ShareImage(const std::string& /*path*/) {}

  virtual void InitializeAdmob() {}
  virtual void LoadInterstitial(const std::string& /*adUnitId*/, const std::string& /*requestKey*/) {}
  virtual void ShowInterstitial(const std::string& /*adUnitId*/, const std::string& /*requestKey*/) {}
  virtual void LoadRewarded(const std::string& /*adUnitId*/, const std::string& /*requestKey*/) {}
  /// When it answers false, the two flags below must already say "dismissed".
  virtual bool ShowRewarded(const std::string& /*adUnitId*/, const std::string& /*requestKey*/) { return false; }
  /// How the last rewarded advert ended. They are read at every pause and resume.
  virtual bool HasAdReward() { return false; }
  virtual bool HasRewardDismissed() { return true; }

  /// Shows the system's prompt.
  virtual void RequestNotificationPermission() {}

  /// Starts the push service, and answers why it is unavailable, or an empty text. The token follows by `onPushToken`.
  virtual std::string StartPushService() { return "no push service is installed"; }
  /// The push service's own request, which comes before the system's prompt. Runs `onDone` in a later frame.
  virtual void RequestPushPermission(Action onDone) { Post(std::move(onDone)); }

  static inline Signal<const std::string&> onPushToken;
  /// With the message's sender.
  static inline Signal<const std::string&> onPushMessage;
};

/// A component that takes the native messages addressed to its object.
class INativeMessageReceiver {
 public:
  virtual void OnNativeMessage(const std::string& method, const std::string& text) = 0;

 protected:
  ~INativeMessageReceiver() = default;
};

}  // namespace Vantor::Kelvaro
