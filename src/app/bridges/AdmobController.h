#pragma once

#include <map>

#include "app/bridges/NativePlugin.h"
#include "engine/core/Component.h"

namespace Vantor::Kelvaro {

/// Rewarded adverts. Load a unit under a request key when the screen opens, offer it while `IsAdUnitReady`, and show it
/// with the same key. The advert pauses the app; one of the two actions runs when the app resumes.
class AdmobController : public Component, public INativeMessageReceiver {
 public:
  static AdmobController& Instance();

  void Initalize();
  void LoadRewardedAdUnit(const std::string& adUnitId, const std::string& requestKey);
  bool IsAdUnitReady(const std::string& requestKey) const;
  /// A key that is not ready is dismissed at once.
  void ShowRewarded(const std::string& requestKey, Action onReward, Action onDismiss);

  /// These three have fixed keys, and do not ask whether the advert is ready.
  void DisplaySlimeRewarded(Action onReward, Action onDismiss);
  void DisplayGiftRewarded(Action onReward);
  void DisplayCandyRewarded(Action onReward, Action onDismiss);
  bool HasSlimeRewarded() const { return loadedSlimeAdsCount > 0; }
  bool HasCandyRewarded() const { return loadedCandyRewardedCount > 0; }

  /// Interstitial adverts are never shown.
  void LoadInterstitialAdUnit(const std::string& /*adUnitId*/) {}
  void ShowInterstitial(const std::string& /*key*/, const Action& onAdFinished = {}) { onAdFinished(); }

  /// The plug-in's message: a request key, a colon, and 0 if it is not ready.
  void AdUnitStatusChanged(const std::string& text);
  void OnNativeMessage(const std::string& method, const std::string& text) override;

  int loadedGiftAdsCount = 0;
  int loadedSlimeAdsCount = 0;
  int loadedCandyRewardedCount = 0;

 private:
  void OnAppPause(bool paused) override;
  void Show(const std::string& adUnitId, const std::string& requestKey, Action onReward, Action onDismiss);

  std::map<std::string, bool> adUnitsStatuses_;
  Action onRewardEarned_;
  Action onRewardDimiss_;
};

}  // namespace Vantor::Kelvaro
