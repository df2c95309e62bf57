#pragma once

#include "avatar/boxes/OpeningShow.h"

namespace Vantor::Kelvaro::ClubeDoQuenlo {

enum class MonthlyPrizeLayoutTheme { Red, Blue, Orange };

struct MonthlyPrizeLayoutReferences : Boxsys::ShowLook {
  MonthlyPrizeLayoutTheme theme{};
};

/// The month's gift of coins: a present falls in, bursts open on a tap, and its coins are paid when the child goes on.
/// It lies inactive in the home scene.
class MonthlyRewardDialog : public Boxsys::OpeningShow {
 public:
  /// Raised after each redemption, for the coin counter.
  static inline Signal<> OnRedeemEvent;
  /// The amounts that the next show reveals.
  static inline std::vector<int> coinRewards;
  static inline std::vector<Sprite> spriteRewards;

  /// A theme without a look of its own takes the first one.
  void Show(MonthlyPrizeLayoutTheme layoutTheme, int coins, Action onClose);
  void OnBoxButtonPressed() { BoxPresent(); }
  /// Pays the first amount once, however often it is pressed, and then leaves.
  void OnRedeemButtonPressed();

  /// At least one.
  std::vector<MonthlyPrizeLayoutReferences> layoutReferences;

 protected:
  void MakeTiles() override;
  void OnRevealed() override { ShowButton(continueButton); }

 private:
  void OnClosed();

  Action onCloseAction_;
  bool redeemed_ = false;
};

}  // namespace Vantor::Kelvaro::ClubeDoQuenlo
