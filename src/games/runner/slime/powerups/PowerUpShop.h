#pragma once

#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

class CanvasManager;

/// A button that sells a power-up, and then rests for a while. The rest is a lock of its own, beside the one that the
/// run screen puts on all its buttons, so that neither undoes the other.
class PowerUpButton : public Component {
 public:
  void SetPrice(int price);
  void StartCoolDown();
  void PauseCoolDown() { coolDownTweenId.Pause(); }
  void ResumeCoolDown() { coolDownTweenId.Resume(); }
  void ResetCoolDown();
  Button& GetButtonComponent() const { return *Object().Get<Button>(); }

  /// Its fill shows how much of the rest is left.
  Ref<Image> CoolDownIndicator;
  float CoolDownTime = 1;
  Ref<Label> textPrice;

 protected:
  void OnStart() override;

 private:
  void SetResting(bool resting) { Object().GetOrAdd<CanvasGroup>().interactable = !resting; }

  TweenHandle coolDownTweenId;
};

struct PowerUpItem {
  /// `onClick` starts the power-up, once it is paid for.
  void Init(Action onClick, Ref<CanvasManager> canvasManager) const;

  int Price = 0;
  Ref<SlimeBubble::PowerUpButton> PowerUpButton;
};

/// The power-ups that coins buy during a run. It sits beside the `CanvasManager`.
class PowerUpShop : public Component {
 public:
  void ResetCoolDowns();
  void PauseCoolDowns();
  void ResumeCoolDowns();

  PowerUpItem InvencibilityPowerUp, SlowdownPowerUp;
  /// Not on sale.
  PowerUpItem ShrinkPowerUp;

 protected:
  void OnWake() override { ResetCoolDowns(); }
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
