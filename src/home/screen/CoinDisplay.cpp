/*
 * Shows the coin balance, at once on start and after a monthly gift is redeemed, or by counting up
 * when asked. Both ways first stop a running count, then write through `Show`, which keeps the
 * number on screen in `currentCoins_` as the next count's start.
 */
#include "home/screen/CoinDisplay.h"

#include "app/economy/MoneySystem.h"
#include "framework/platform/Extensions.h"
#include "home/gifts/MonthlyRewardDialog.h"

namespace Vantor::Kelvaro::Home {
namespace {

constexpr float COUNT_DELAY = 0.2f, STEP_TIME = 0.1f;
constexpr int STEPS = 15;

}  // namespace

void CoinDisplay::OnWake() {
  Instance = this;
  ClubeDoQuenlo::MonthlyRewardDialog::OnRedeemEvent.Connect(this, &CoinDisplay::ShowCoins);
}

void CoinDisplay::OnStart() { ShowCoins(); }

void CoinDisplay::ShowCoins() {
  counting_.Stop();  // Its remaining steps would carry the counter past the balance.
  Show(MoneySystem::Instance().GetPlayerCoins());
}

void CoinDisplay::AnimateAddCoins() {
  counting_.Stop();
  counting_ = StartRoutine(AnimateAddCoinsRoutine());
}

Routine CoinDisplay::AnimateAddCoinsRoutine() {
  co_await Seconds(COUNT_DELAY);
  const int64_t rise = MoneySystem::Instance().GetPlayerCoinsInt() - static_cast<int64_t>(currentCoins_);
  if (rise <= 0) co_return;
  const int64_t step = rise / STEPS;
  // The remainder goes first, so that 15 equal steps end on the balance. A rise of 50 shows 5,
  // then adds 3 fifteen times; a rise under 15 appears whole.
  Show(currentCoins_ + rise % STEPS);
  for (int i = 0; i < STEPS; ++i) {
    Show(currentCoins_ + step);
    co_await Seconds(STEP_TIME);
  }
}

void CoinDisplay::Show(float coins) {
  currentCoins_ = coins;
  refCoinDiplay.coinsText->text = Marrek::Extensions::ValueFormat(coins);
  Layout::Rebuild(refCoinDiplay.coinDisplayTransform);
  Layout::Rebuild(refCoinDiplay.bottomRightTransform);
}

}  // namespace Vantor::Kelvaro::Home
