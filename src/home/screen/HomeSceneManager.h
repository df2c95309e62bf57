#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"
#include "home/gifts/MonthlyRewardDialog.h"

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

  Ref<ClubeDoQuenlo::MonthlyRewardDialog> monthlyRewardDialog;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  /// The gift if it is due; else the intro advert, once in a run, and the storage check.
  void OfferOrGoOn();
  /// Answers whether the gift's dialog opened.
  bool OfferMonthlyGift();
};

}  // namespace Vantor::Kelvaro::Home
