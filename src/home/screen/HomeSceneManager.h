#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Home {

/// Runs the checks with which the home screen starts, and keeps the island hub loaded for as long as it lives.
class HomeSceneManager : public Component {
 public:
  /// The monthly gift is looked at once in a run.
  static inline bool shouldSkipMonthlyRewardCheck = false;
  /// The intro advert is asked for once in a run, and not at all straight after onboarding.
  static inline bool shouldDisplayAd = true;

  /// Warns if the device is nearly full.
  void CheckDeviceStorage();

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  /// Answers whether the gift's dialog opened.
  bool OfferMonthlyGift();
};

}  // namespace Vantor::Kelvaro::Home
