/*
 * Sells power-ups for coins and lets each button rest after a sale. On waking, the shop binds the
 * buttons of its two wares to handlers of the `Game`; a paid click runs the handler, starts the
 * rest and refreshes the coin counter. One tween per button moves the indicator and unlocks the
 * button at its end.
 */
#include "games/runner/slime/powerups/PowerUpShop.h"

#include <fmt/format.h>

#include "app/economy/MoneySystem.h"
#include "games/runner/slime/run/Game.h"
#include "games/runner/slime/screen/CanvasManager.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

void PowerUpButton::OnStart() {
  ResetCoolDown();
  std::vector<Ref<Image>> images = Object().GetAllInChildren<Image>();
  // The indicator is kept out of the images handed to the screen, as its look belongs to the
  // cool-down.
  std::erase(images, CoolDownIndicator);
  CanvasManager& screen = *CanvasManager::Instance;
  screen.AddReference(Object().Get<Button>());
  screen.AddReference(images);
  screen.AddReference(textPrice);
}

void PowerUpButton::SetPrice(int price) { textPrice->text = fmt::format("{}<size=60%>x</size>", price); }

void PowerUpButton::StartCoolDown() {
  SetResting(true);
  const auto show = [this](float left) { CoolDownIndicator->fillAmount = left; };
  coolDownTweenId =
      Tween::Value(this, 1.0f, 0.0f, CoolDownTime, show).OnComplete({this, [this] { SetResting(false); }});
}

void PowerUpButton::ResetCoolDown() {
  // Cancelled first, or a tween still running would write its own fill over the 0 below.
  coolDownTweenId.Cancel();
  CoolDownIndicator->fillAmount = 0;
  SetResting(false);
}

void PowerUpItem::Init(Action onClick, Ref<CanvasManager> canvasManager) const {
  PowerUpButton->SetPrice(Price);
  PowerUpButton->ResetCoolDown();
  Signal<>& click = PowerUpButton->GetButtonComponent().onClick;
  // Init runs again with each reset of the shop. Without this, one click would reach several
  // handlers and be charged several times.
  click.Clear();
  click.Connect(canvasManager, [item = *this, onClick, canvasManager] {
    // The handler is checked before the payment, so an empty one costs nothing. If the coins do
    // not suffice, the button does not start to rest either.
    if (!onClick || !MoneySystem::Instance().SpendCoins(item.Price)) return;
    onClick();
    item.PowerUpButton->StartCoolDown();
    canvasManager->UpdateCoinCounter();
  });
}

void PowerUpShop::ResetCoolDowns() {
  const Ref<CanvasManager> canvasManager = Object().Get<CanvasManager>();
  InvencibilityPowerUp.Init({Game::Instance, &Game::OnUnkillablePowerUpHit}, canvasManager);
  SlowdownPowerUp.Init({Game::Instance, &Game::OnSlowdownPowerUpHit}, canvasManager);
}

void PowerUpShop::PauseCoolDowns() {
  InvencibilityPowerUp.PowerUpButton->PauseCoolDown();
  SlowdownPowerUp.PowerUpButton->PauseCoolDown();
}

void PowerUpShop::ResumeCoolDowns() {
  InvencibilityPowerUp.PowerUpButton->ResumeCoolDown();
  SlowdownPowerUp.PowerUpButton->ResumeCoolDown();
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
