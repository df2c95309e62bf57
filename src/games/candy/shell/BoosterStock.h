// The child's stock of in-game boosters, in the profile's booster records, looked up by the booster's number. Every
// change is saved at once, so that a booster bought or won is never lost.
#pragma once

#include "games/candy/shell/Documents.h"

namespace Tessaro::Game::Common::BoosterStock {

/// A missing record holds none.
int Amount(BoosterType type);
/// Creates the record when it is missing.
void Add(BoosterType type, int amount);
/// Uses one, only when there is one; answers whether it did.
bool Consume(BoosterType type);

}  // namespace Tessaro::Game::Common::BoosterStock
