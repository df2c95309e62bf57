#pragma once

#include "engine/core/Json.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro {

struct CurrencyData {
  std::string Id;
  std::string Name;
  /// A sprite's key.
  std::string DefaultIcon;
  KELVARO_RECORD(Id, Name, DefaultIcon)
};

/// How the currencies are called and pictured.
struct CurrenciesCollection {
  static constexpr char ASSET[] = "Catalogue/Currencies";

  /// The first whose id contains `id`, or an empty record.
  CurrencyData GetCurrencyData(const std::string& id) const {
    for (const CurrencyData& currency : Currencies) {
      if (currency.Id.find(id) != std::string::npos) return currency;
    }
    return {};
  }

  std::vector<CurrencyData> Currencies;
  KELVARO_RECORD(Currencies)
};

}  // namespace Vantor::Kelvaro
