/*
 * Turns the first touch by the bubble into one payment: the base class guards and animates, and
 * Pay tells the game what was picked.
 */
#include "games/runner/slime/powerups/PickUps.h"

#include "engine/core/Time.h"
#include "games/runner/slime/data/Tags.h"
#include "games/runner/slime/run/Game.h"
#include "games/runner/slime/run/GameTime.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

void PickUp::OnTriggerEnter(Collider2D& other) {
  if (picked_ || !(other.HasTag(Tags::PLAYER) || other.HasTag(Tags::POWERUP_PICKER))) return;
  // Set before Pay, so that the other of the bubble's two circles cannot be paid for the same
  // pick-up.
  picked_ = true;
  Pay();
  particles->Stop();
  animator->SetTrigger("Pick");
}

void UnkillablePowerUp::Pay() { Game::Instance->OnUnkillablePowerUpHit(); }
void CoinFestivalPowerUp::Pay() { Game::Instance->OnCoinFestPowerUpHit(); }
void CollectableCoin::Pay() { Game::Instance->OnCoinPicked(); }

void CollectableCoin::OnFixedStep() {
  if (!Game::Instance->IsGameRunning()) return;
  Object().SetPosition(Object().Position() - Vec3(0, speed * Time::Delta() * GameTime::Instance->time, 0));
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
