/*
 * Picks what a row carries, from a count of calls that decides between coins and a power-up.
 */
#include "games/runner/slime/powerups/PowerUpProvider.h"

#include "engine/core/Random.h"
#include "games/runner/slime/run/Game.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

constexpr int PICK_UPS_PER_POWER_UP = 14;

void PowerUpProvider::OnStart() {
  Game::Instance->onStartGameEvent.Connect(this, [this] { spawnIndex = 0; });
}

const ObjectTemplate& PowerUpProvider::GetPowerUp() {
  // The count rises before the test, so calls 1 to 13 give coins and call 14 a power-up.
  return ++spawnIndex % PICK_UPS_PER_POWER_UP == 0 ? SelectPowerUp() : GetRandomCoinCluster();
}

const ObjectTemplate& PowerUpProvider::SelectPowerUp() {
  const ObjectTemplate& selected = powerUpObjects.at(powerUpIndex);
  // With three power-ups the turn goes 0, 1, 2 and back to 0.
  powerUpIndex = (powerUpIndex + 1) % powerUpObjects.size();
  return selected;
}

const ObjectTemplate& PowerUpProvider::GetRandomCoinCluster() const { return Random::Pick(coinTemplates); }

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
