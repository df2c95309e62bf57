// When a run grants a pick-up, and what each one does.
#include "engine/core/Random.h"
#include "framework/sound/SoundManager.h"
#include "games/runner/slime/run/Game.h"
#include "games/runner/slime/run/GameParameters.h"
#include "games/runner/slime/run/GameTime.h"
#include "games/runner/slime/screen/CanvasManager.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

constexpr int CERTAIN = 100;
/// A grant divides the chance of the next by this.
constexpr int CHANCE_DROP = 3;
// In seconds, shared by the hold of the slower clock and the lowered pitch of the music.
constexpr float SLOWDOWN_TIME = 20;

// Raises the chance with each point and draws against it. With a step of 5, the chance is 5 at the
// first point and, if nothing is granted, 100 at the twentieth.
void Game::RollForPickUp() {
  if (powerUpRatio < CERTAIN) powerUpRatio += powerUpLastRatioIncrease;
  if (Random::Range(0, CERTAIN) >= powerUpRatio) return;
  _shouldSpawnPowerUp = true;
  // A grant at 60 percent leaves 20, from where the chance grows again.
  powerUpRatio /= CHANCE_DROP;
}

void Game::OnCoinPicked() {
  PlayCoinSound();
  if (canvasManager) canvasManager->OnCoin();
}

Routine Game::Invincibility() {
  ++invincibilities_;
  isPowerupRunning = isUnkillable = true;
  onPlayerBecomeUnkillable.Emit();
  co_await Seconds(GameParameters::unkillablePowerUpDuration);
  // Invincibilities may overlap, and the last to end finishes them. If one lasts 5 seconds and
  // another starts at 3, the first finds the count at 1 and leaves; the second ends the state at
  // 8.
  if (--invincibilities_ > 0) co_return;
  isUnkillable = false;
  onPlayerBecomeKillable.Emit();
  isPowerupRunning = false;
  // Points kept raising the chance during the effect; it starts from 0 again.
  powerUpRatio = 0;
}

void Game::OnSlowdownPowerUpHit() {
  GameTime::Instance->SetHalf(SLOWDOWN_TIME);
  PlaySlowdownBGM();
  After(Seconds(SLOWDOWN_TIME), [this] { PlayGamePlayMusicNormalPitch(); });
}

Routine Game::CoinFestival() {
  coinParticleSystem->Play();
  isCoinFestActive = true;
  Marrek::Sound::SoundManager::Instance().PlaySound("GAMESTART", gameStart);
  co_await Seconds(GameParameters::coinFestDuration);
  EndCoinFestival();
}

// Called by the routine when its time is up, and by a game over that comes earlier.
void Game::EndCoinFestival() {
  isCoinFestActive = false;
  coinParticleSystem->Stop();
}

Routine Game::Shrink() {
  isPowerupRunning = true;
  onPlayerShrink.Emit();
  co_await Seconds(GameParameters::shrinkPowerUpDuration);
  onFinishShrinkPowerUp.Emit();
  isPowerupRunning = false;
  powerUpRatio = 0;
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
