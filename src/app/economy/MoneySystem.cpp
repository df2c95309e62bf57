/*
 * Holds the balance in memory between the game and the profile's wallet. Income, spending and
 * direct setting change that copy and then share one path, which writes the wallet, saves the
 * document and only then calls the listeners.
 */
#include "app/economy/MoneySystem.h"

#include <limits>

#include "app/profile/ApplicationData.h"

namespace Vantor::Kelvaro {

MoneySystem& MoneySystem::Instance() {
  static Ref<MoneySystem> instance;
  if (!instance) {
    instance = Node::Create("@MoneySystem").Add<MoneySystem>();
    // Read before anyone gets the service, or the first save would write a balance of 0 over the
    // wallet.
    instance->RetrievePlayerCoins();
    instance->UpdateCurrentCoinsMultiplier();
  }
  return *instance;
}

int MoneySystem::GetPlayerCoinsInt() const {
  using Limits = std::numeric_limits<int>;
  // Clamped as double, because float cannot hold 2147483647 exactly and would round it up past the
  // range of int.
  return static_cast<int>(std::clamp<double>(playerCoins_, Limits::min(), Limits::max()));
}

void MoneySystem::AddCoins(int coins) {
  playerCoins_ += coinsMultiplier_ * static_cast<float>(coins);
  SavePlayerCoins();
}

bool MoneySystem::SpendCoins(float price) {
  if (price > playerCoins_) return false;
  playerCoins_ -= price;
  SavePlayerCoins();
  return true;
}

void MoneySystem::SetCoins(int coins) {
  playerCoins_ = static_cast<float>(coins);
  SavePlayerCoins();
}

void MoneySystem::SavePlayerCoins() {
  playerCoins_ = std::max(playerCoins_, 0.0f);
  CurrentProfile().wallet->UpdateCurrency(CURRENCY_ID, playerCoins_);
  ApplicationData::Save();
  Guarded(this, [this] {
    // Walks a copy, so that a listener may add another during the call.
    for (const auto& listener : std::vector(onUpdateCoins_)) listener.CallUnguarded(playerCoins_);
  });
}

void MoneySystem::RetrievePlayerCoins() { playerCoins_ = CurrentProfile().wallet->GetCurrency(CURRENCY_ID).Funds; }

void MoneySystem::AddCallback(Callback<float> listener) {
  onUpdateCoins_.push_back(std::move(listener));
  std::erase_if(onUpdateCoins_, [](const auto& each) { return !each; });
}

void MoneySystem::SetCoinsMultiplier(float multiplier) {
  coinsMultiplier_ = multiplier;
  CurrentProfile().slimeBubbleData->SetCoinsMultiplier(multiplier);
}

void MoneySystem::UpdateCurrentCoinsMultiplier() {
  coinsMultiplier_ = CurrentProfile().slimeBubbleData->GetCoinsMultiplier();
}

}  // namespace Vantor::Kelvaro
