#pragma once

#include "app/profile/Repair.h"

namespace Vantor::Kelvaro {

struct Currency {
  std::string Id;
  float Funds = 0;
  KELVARO_RECORD(Id, Funds)
};

/// The child's currencies. Nothing here saves; for coins, use `MoneySystem`.
struct Wallet {
  /// The first currency whose id contains `currencyId`; a new, empty one if there is none.
  Currency& GetCurrency(const std::string& currencyId);
  void UpdateCurrency(const std::string& currencyId, float amount) { GetCurrency(currencyId).Funds = amount; }
  Currency& InitCurrency(const std::string& currencyId, float funds);

  std::vector<Currency> Currencies;
  KELVARO_RECORD(Currencies)
};

}  // namespace Vantor::Kelvaro
