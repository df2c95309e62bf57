#pragma once

#include "device/DeviceScreen.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"

namespace Vantor::Plugin {

/// A rewarded advert of our own. It counts down and then leaves by itself; closing it sooner forfeits the reward.
class AdvertCard : public DeviceScreen {
 public:
  static constexpr float SECONDS = 5;

  Ref<Slider> progress;
  Ref<Label> countdown;
  /// With whether it was watched to the end.
  Callback<bool> onEnd;

 private:
  void OnUpdate() override;
  void OnClosing() override { onEnd(watched_ >= SECONDS); }

  float watched_ = 0;
};

}  // namespace Vantor::Plugin
