#pragma once

#include "engine/text/Label.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Home {

struct CoinDiplayReference {
  Ref<Label> coinsText;
  /// The counter and the group that it stands in; both are laid out again after each change.
  Node coinDisplayTransform, bottomRightTransform;
};

/// The home screen's coin counter. It shows the wallet's balance when asked to, at once or by counting up.
class CoinDisplay : public Component {
 public:
  /// The counter that woke last.
  static inline Ref<CoinDisplay> Instance;

  void ShowCoins();
  /// Counts up to the balance, in place of any count that is still running. It never counts down.
  void AnimateAddCoins();

  CoinDiplayReference refCoinDiplay;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  Routine AnimateAddCoinsRoutine();
  void Show(float coins);

  float currentCoins_ = 0;
  RoutineHandle counting_;
};

}  // namespace Vantor::Kelvaro::Home
