/*
 * Finds currencies by a part of their id and appends on a miss; an append can move them and
 * invalidate references handed out earlier.
 */
#include "app/profile/Wallet.h"

namespace Vantor::Kelvaro {

Currency& Wallet::GetCurrency(const std::string& currencyId) {
  for (Currency& currency : Currencies) {
    if (currency.Id.find(currencyId) != std::string::npos) return currency;
  }
  return InitCurrency(currencyId, 0);
}

Currency& Wallet::InitCurrency(const std::string& currencyId, float funds) {
  return Currencies.emplace_back(Currency{currencyId, funds});
}

}  // namespace Vantor::Kelvaro
