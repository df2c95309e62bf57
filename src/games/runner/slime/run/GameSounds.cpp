// The music and the effects of a run.
#include "framework/sound/SoundManager.h"
#include "games/runner/slime/run/Game.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {
namespace {

// Keys needed in more than one place: a sound is stopped, or its pitch changed, by the key it was
// started with.
constexpr char GAMEPLAY_BGM[] = "GAMEPLAY_BGM";
constexpr char UNKILLABLE_POWERUP_BGM[] = "UNKILLABLE_POWERUP_BGM";
constexpr char GAMEOVER[] = "GAMEOVER";
constexpr char SCORE_FEW[] = "SCORE_FEW";
constexpr char SCORE_MANY[] = "SCORE_MANY";
constexpr char SCORE_A_LOT[] = "SCORE_A_LOT";

constexpr float AMBIANCE_VOLUME = 0.2f;
// Factors on the pitch of the gameplay music, where 1 is normal.
constexpr float SHRUNK_PITCH = 1.3f;
constexpr float SLOW_PITCH = 0.8f;

Marrek::Sound::SoundManager& Sounds() { return Marrek::Sound::SoundManager::Instance(); }

}  // namespace

void Game::RestartMusic() {
  // Must come before the music starts, or it would silence that too.
  Sounds().KillAllSounds();
  Sounds().PlayMusic(GAMEPLAY_BGM, gameplayBGM);
}

// Clears away what may have taken the music's place, the game-over sound or the invincibility's
// music, before the run's own music starts.
void Game::PlayGameplayBGM() {
  Sounds().StopSound(GAMEOVER);
  Sounds().StopSound(UNKILLABLE_POWERUP_BGM);
  PlayRunMusic(GAMEPLAY_BGM, gameplayBGM);
}

void Game::PlayUnkillableBGM() {
  Sounds().StopSound(GAMEPLAY_BGM);
  PlayRunMusic(UNKILLABLE_POWERUP_BGM, unkillablePowerupBGM);
}

void Game::PlayRunMusic(const char* key, const AudioClip& music) {
  Sounds().PlayMusic(key, music);
  // Goes beneath either music, at a fifth of the full volume.
  Sounds().PlayMusic("WATERFALL_AMBIANCE", waterfallAmbiance, AMBIANCE_VOLUME);
  // An invincibility may end behind the pause menu.
  if (IsGamePaused()) Sounds().PauseAllBackgroundMusic();
}

// The three pitch changes address the gameplay music by its key; the music of an invincibility is
// not touched.
void Game::PlayShrinkBGM() { Sounds().ChangeBackgroundMusicPitch(GAMEPLAY_BGM, SHRUNK_PITCH); }
void Game::PlaySlowdownBGM() { Sounds().ChangeBackgroundMusicPitch(GAMEPLAY_BGM, SLOW_PITCH); }
void Game::PlayGamePlayMusicNormalPitch() { Sounds().ChangeBackgroundMusicPitch(GAMEPLAY_BGM, 1); }

void Game::PlayGameoverSFX() {
  Sounds().KillAllSounds();
  Sounds().PlaySound(GAMEOVER, gameover);
}

void Game::PlayUIPopSound() { Sounds().PlaySound("UI_POP", uiPop); }

void Game::PlayCoinSound() {
  // The first coin plays as COIN1, the tenth as COIN10, the eleventh as COIN0, then COIN1 again.
  // Coins in quick succession thus do not share a key.
  coinSoundIndex = coinSoundIndex >= MAX_SIMULTANEOUS_COIN_SOUNDS ? 0 : coinSoundIndex + 1;
  Sounds().PlaySound("COIN" + std::to_string(coinSoundIndex), coin);
}

void Game::PlayScoreSound(int points) {
  // While a score sound plays, further calls are ignored; StopScoreSound opens the way for the
  // next. The points of the first call decide the clip: 10 still counts as few, 11 to 20 as many,
  // 21 as a lot.
  if (std::exchange(scoreSoundIsPlaying, true)) return;
  if (points <= FEW_POINTS_TRESHOLD) {
    Sounds().PlayMusic(SCORE_FEW, scoreFew);
  } else if (points <= MANY_POINTS_TRESHOLD) {
    Sounds().PlayMusic(SCORE_MANY, scoreMany);
  } else {
    Sounds().PlayMusic(SCORE_A_LOT, scoreALot);
  }
}

void Game::StopScoreSound() {
  // Which of the three was started is not remembered, so all are stopped.
  for (const char* key : {SCORE_FEW, SCORE_MANY, SCORE_A_LOT}) Sounds().StopSound(key);
  scoreSoundIsPlaying = false;
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
