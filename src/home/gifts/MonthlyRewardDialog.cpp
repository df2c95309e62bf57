/*
 * Shows the month's coins and pays them on redemption. Show keeps the amount and the closing
 * action, the button pays and ends the show, and OnClosed empties the lists so that old rewards do
 * not appear in the next one.
 */
#include "home/gifts/MonthlyRewardDialog.h"

#include "app/economy/ClubeDoQuenloManager.h"

namespace Vantor::Kelvaro::ClubeDoQuenlo {

void MonthlyRewardDialog::Show(MonthlyPrizeLayoutTheme layoutTheme, int coins, Action onClose) {
  coinRewards.push_back(coins);
  onCloseAction_ = std::move(onClose);
  const auto layout = std::ranges::find(layoutReferences, layoutTheme, &MonthlyPrizeLayoutReferences::theme);
  redeemed_ = false;
  Begin(layout != layoutReferences.end() ? *layout : layoutReferences.front());
}

void MonthlyRewardDialog::MakeTiles() {
  for (const int amount : coinRewards) AddCoinTile(amount);
}

void MonthlyRewardDialog::OnRedeemButtonPressed() {
  // The button fades out over a moment in which it could be pressed again.
  if (coinRewards.empty() || std::exchange(redeemed_, true)) return;
  ClubeDoQuenloManager::Instance().RedeemMonthlyCoins(coinRewards.front());
  End({this, &MonthlyRewardDialog::OnClosed});
}

void MonthlyRewardDialog::OnClosed() {
  coinRewards.clear();
  spriteRewards.clear();
  OnRedeemEvent.Emit();
  // The action leaves the field before it runs, so it may call Show and set a new one.
  if (onCloseAction_) std::exchange(onCloseAction_, {})();
}

}  // namespace Vantor::Kelvaro::ClubeDoQuenlo
