/*
 * Keeps one pair of callbacks for the rewarded advert on show and the readiness last reported for
 * each request key. Loading goes out through `AndroidPlugin`, and the answer comes back as a
 * native message that updates the readiness map. Showing stores the callbacks, and a later resume
 * picks one of them from the plug-in's two flags. As there is a single pair, a second show before
 * that resume replaces the first one's.
 */
#include "app/bridges/AdmobController.h"

#include <charconv>

#include "app/bridges/AndroidPlugin.h"
#include "app/tables/Constants.h"
#include "engine/core/Log.h"
#include "engine/core/Stage.h"

namespace Vantor::Kelvaro {

AdmobController& AdmobController::Instance() { return Service<AdmobController>("AdMobListener"); }

void AdmobController::Initalize() { AndroidPlugin::InitializeAdmob(); }

void AdmobController::LoadRewardedAdUnit(const std::string& adUnitId, const std::string& requestKey) {
  AndroidPlugin::LoadRewarded(adUnitId, requestKey);
}

// A key without a report yet counts as not ready, and the lookup adds no entry to the map.
bool AdmobController::IsAdUnitReady(const std::string& requestKey) const {
  const auto status = adUnitsStatuses_.find(requestKey);
  return status != adUnitsStatuses_.end() && status->second;
}

void AdmobController::ShowRewarded(const std::string& requestKey, Action onReward, Action onDismiss) {
  if (!IsAdUnitReady(requestKey)) return onDismiss();
  Show(Constants::Admob::SLIME_REPLAY_REWARDED(), requestKey, std::move(onReward), std::move(onDismiss));
}

void AdmobController::DisplaySlimeRewarded(Action onReward, Action onDismiss) {
  --loadedSlimeAdsCount;
  Show(Constants::Admob::SLIME_REPLAY_REWARDED(), "slime1", std::move(onReward), std::move(onDismiss));
}

void AdmobController::DisplayGiftRewarded(Action onReward) {
  --loadedGiftAdsCount;
  Show(Constants::Admob::CHRISTMAS_REWARDED(), "natal1", std::move(onReward), onRewardDimiss_);
}

void AdmobController::DisplayCandyRewarded(Action onReward, Action onDismiss) {
  --loadedCandyRewardedCount;
  Show(Constants::Admob::CANDY_REWARDED(), "candy1", std::move(onReward), std::move(onDismiss));
}

void AdmobController::Show(const std::string& adUnitId, const std::string& requestKey, Action onReward,
                           Action onDismiss) {
  // Stored before the plug-in is called, so that the resume after the advert finds this pair.
  onRewardEarned_ = std::move(onReward);
  onRewardDimiss_ = std::move(onDismiss);
  AndroidPlugin::ShowRewarded(adUnitId, requestKey);
}

void AdmobController::AdUnitStatusChanged(const std::string& text) {
  // In "candy1:1" the colon is at 6, so "1" is parsed and "candy1" becomes ready. Without a colon
  // the parse starts at the end, fails on empty input and changes nothing.
  const size_t colon = text.find(':');
  const char* end = text.data() + text.size();
  int status = 0;
  const auto parsed = std::from_chars(colon == std::string::npos ? end : text.data() + colon + 1, end, status);
  if (parsed.ec != std::errc() || parsed.ptr != end) return Log::Warning("Unreadable advert status \"{}\"", text);
  adUnitsStatuses_[text.substr(0, colon)] = status != 0;
}

void AdmobController::OnNativeMessage(const std::string& method, const std::string& text) {
  if (method == "AdUnitStatusChanged") AdUnitStatusChanged(text);
}

void AdmobController::OnAppPause(bool paused) {
  const bool hasReward = AndroidPlugin::HasAdReward();
  const bool hasRewardDismissed = AndroidPlugin::HasRewardDismissed();
  // Equal flags name no single outcome, so both callbacks stay stored for a later resume.
  if (paused || hasReward == hasRewardDismissed) return;
  // Cleared before it runs, since it may ask for the next advert.
  std::exchange(hasReward ? onRewardEarned_ : onRewardDimiss_, {})();
}

}  // namespace Vantor::Kelvaro
