#pragma once

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro {

struct MonthlyRewardHistory {
  /// The day of the gift.
  DateTime dateTime;
  int coinAmount = 0;
  KELVARO_RECORD(dateTime, coinAmount)
};

struct MonthlyGiftRecord {
  std::vector<MonthlyRewardHistory> RedeemedCoinsHistory;
  KELVARO_RECORD(RedeemedCoinsHistory)
};

/// The gift of coins that is due once in each calendar month. The date comes from the time service, once in a run, so
/// that turning the device's clock gains nothing; without it, the gift waits for a later run.
class ClubeDoQuenloManager : public Component {
 public:
  /// The store's key of the gift record.
  static constexpr char RECORD_KEY[] = "MonthlyGiftRecord";
  static constexpr int TIME_REQUEST_MAX_RETRIES = 1;

  static ClubeDoQuenloManager& Instance();

  void Init() { RetrieveCurrentDateTime(); }
  void RetrieveCurrentDateTime();

  bool CanRedeemCoins() const;
  /// Pays and records the gift, if it is due.
  void RedeemMonthlyCoins(int amount);

  void SaveUserData() const;
  void LoadUserData();

 private:
  void OnWake() override { LoadUserData(); }

  MonthlyGiftRecord record_;
  std::optional<DateTime> currentTime_;
  int timeRequestRetryCount_ = 0;
};

}  // namespace Vantor::Kelvaro
