/*
 * Reads and changes booster counts in the current profile's list, where Find matches a record by
 * the enum's number. Nothing is cached: each call searches the profile afresh.
 */
#include "games/candy/shell/BoosterStock.h"

#include "app/profile/ApplicationData.h"

namespace Tessaro::Game::Common::BoosterStock {
namespace {

using Vantor::Kelvaro::Booster;
using Vantor::Kelvaro::CurrentProfile;

Booster* Find(BoosterType type) {
  for (Booster& booster : CurrentProfile().match3Data->boosters) {
    if (booster.index == static_cast<int>(type)) return &booster;
  }
  return nullptr;
}

}  // namespace

int Amount(BoosterType type) {
  const Booster* booster = Find(type);
  return booster ? booster->amount : 0;
}

void Add(BoosterType type, int amount) {
  Booster* booster = Find(type);
  if (!booster) {
    static constexpr const char* IDS[] = {"Lollipop", "Bomb", "Swap", "ColorBomb"};
    // Points at the record inside the list, not at a copy, so the increase below lands in the
    // profile.
    booster = &CurrentProfile().match3Data->boosters.emplace_back(
        Booster{IDS[static_cast<int>(type)], static_cast<int>(type), 0});
  }
  booster->amount += amount;
  Vantor::Kelvaro::ApplicationData::Save();
}

bool Consume(BoosterType type) {
  Booster* booster = Find(type);
  // An empty stock returns before the save, and the count cannot drop below zero here.
  if (!booster || booster->amount <= 0) return false;
  --booster->amount;
  Vantor::Kelvaro::ApplicationData::Save();
  return true;
}

}  // namespace Tessaro::Game::Common::BoosterStock
