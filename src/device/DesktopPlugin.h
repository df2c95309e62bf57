#pragma once

#include "app/bridges/NativePlugin.h"

namespace Vantor::Plugin {

/// What a phone does for the app, done on a desktop: the players, rewarded adverts, the share sheet, the notification
/// prompt and a push token. Each screen is an overlay, which pauses the app. Only the videos come from a server.
class DesktopPlugin : public Kelvaro::NativePlugin {
 public:
  bool StartPlayer(const Kelvaro::PlayerLaunch& launch) override;
  bool StartMoviePlayer(const Kelvaro::PlayerLaunch& launch) override;
  void ShareImage(const std::string& path) override;

  // The house cards serve every advert unit, so its id is never looked at.
  void LoadRewarded(const std::string& adUnitId, const std::string& requestKey) override;
  bool ShowRewarded(const std::string& adUnitId, const std::string& requestKey) override;
  bool HasAdReward() override { return lastAdvert_ == AdvertOutcome::Earned; }
  bool HasRewardDismissed() override { return lastAdvert_ == AdvertOutcome::Dismissed; }

  void RequestNotificationPermission() override;
  std::string StartPushService() override;

 private:
  enum class AdvertOutcome { None, Earned, Dismissed };

  AdvertOutcome lastAdvert_ = AdvertOutcome::None;
  int advertsShown_ = 0;
  std::string pushToken_;
};

}  // namespace Vantor::Plugin
