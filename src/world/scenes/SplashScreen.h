// The world's entry: a pulsing invitation to tap, music, and an exit that asks first. A tap sends the child to the
// first-run customisation, the intro or the plaza, by what the world record says has been done.
#pragma once

#include "engine/text/Label.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

class SplashScreen : public Component {
 public:
  static constexpr float PULSE_SECONDS = 2;
  static constexpr float MUSIC_VOLUME = 0.2f;

  void OnClickContinue();
  void BackCallback();

  Ref<Label> _touchScreen;
  Ref<Label> _touchScreenBackground;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  float pulse_ = 0;
};

}  // namespace Vantor::Kelvaro::Metaverse
