#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro {

/// The child's coins. There is one service for each scene, made on first use, and its listeners go with it. Every
/// change of the balance is saved at once.
class MoneySystem : public Component {
 public:
  /// The wallet's name for coins.
  static constexpr char CURRENCY_ID[] = "standardCoin";

  static MoneySystem& Instance();

  float GetPlayerCoins() const { return playerCoins_; }
  int GetPlayerCoinsInt() const;
  /// Plain digits, without grouping.
  std::string GetPlayerCoinsString() const { return std::to_string(GetPlayerCoinsInt()); }

  /// All income goes through here, and is multiplied.
  void AddCoins(int coins);
  /// Answers false, and changes nothing, if the balance is less than the price.
  bool SpendCoins(float price);
  void SetCoins(int coins);
  /// Writes the balance into the wallet, saves, and tells the listeners.
  void SavePlayerCoins();
  /// Reads the balance from the wallet again.
  void RetrievePlayerCoins();

  /// The listener gets the new balance after every save.
  void AddCallback(Callback<float> listener);

  float GetCoinsMultiplier() const { return coinsMultiplier_; }
  /// Does not save.
  void SetCoinsMultiplier(float multiplier);
  void ResetCoinsMultiplier() { SetCoinsMultiplier(1); }
  /// Reads the multiplier from the profile again.
  void UpdateCurrentCoinsMultiplier();

  /// For developers.
  void Add100Coins() { AddCoins(100); }
  void EmptyCoins() { SetCoins(0); }

 private:
  float playerCoins_ = 0;
  float coinsMultiplier_ = 1;
  std::vector<Callback<float>> onUpdateCoins_;
};

}  // namespace Vantor::Kelvaro
