#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "games/runner/slime/data/Catalogues.h"
#include "games/runner/slime/data/ObjectTemplate.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

class CanvasManager;
class Player;
class RegionPresentationController;

/// The state machine of a run, and the place where all that takes part in it meets. It places the bubble, counts the
/// points, grants the pick-ups, runs the power-ups and plays the music. One `Game` serves every run of a visit.
class Game : public Component {
 public:
  enum class GameStatus { GAME_OVER, INITIAL, LOSE, PAUSED, RUNNING };
  using GameStatusDelegate = Signal<>;
  using PlayerStatusDelegate = Signal<>;

  static constexpr char backKey[] = "slimeGameGameBack";
  static constexpr int MAX_SIMULTANEOUS_COIN_SOUNDS = 10;
  static constexpr int FEW_POINTS_TRESHOLD = 10;
  static constexpr int MANY_POINTS_TRESHOLD = 20;
  static inline Ref<Game> Instance;

  // The course of a run

  void OnStartGame();
  void ShowCountDownToStartLevel(Action callback);
  void StartLevel();
  void StartCountingScore();
  void StopCountingScore() { scoreTimer_.Stop(); }
  void OnScore();
  /// Harmless during an invincibility or a pause.
  void OnObstacleHit();
  void KillPlayer();
  Routine OnGameOver(float delay);
  void PauseGame();
  void ResumeGame();
  /// `callback` runs when the countdown has ended.
  void OnCotinueGame(Action callback);
  void ContinueLevel();
  void Restart();
  void RestartGame() { Restart(); }
  void BackToMenu();
  /// What every way out of the scene does first: it frees the back key and ends a turbo.
  static void PrepareToLeave();

  bool IsGameRunning() const { return gameStatus == GameStatus::RUNNING; }
  bool IsGamePaused() const { return gameStatus == GameStatus::PAUSED; }
  bool IsGameLose() const { return gameStatus == GameStatus::LOSE; }
  bool IsGameOver() const { return gameStatus == GameStatus::GAME_OVER; }
  bool IsGameInitial() const { return gameStatus == GameStatus::INITIAL; }

  void OnButtonLeftDown() { isMovingLeft = true; }
  void OnButtonLeftUp() { isMovingLeft = false; }
  void OnButtonRightDown() { isMovingRight = true; }
  void OnButtonRightUp() { isMovingRight = false; }

  // The scenery

  Ref<Camera> GetMainCamera() const { return mainCamera; }
  void SetCanvasManager(Ref<CanvasManager> screen) { canvasManager = screen; }
  void PrepareScene();
  int GetCurrentRegionNumber() const;
  const RegionData& CurrentRegion() const { return WorldData.Regions.at(GetCurrentRegionNumber()); }
  Sprite GetCurrentRegionObstacleSprite() const { return CurrentRegion().TrunkVariation(); }
  void HandleNewRegion();

  // Pick-ups and power-ups

  /// Asking takes the grant.
  bool shouldSpawnPowerUp() { return std::exchange(_shouldSpawnPowerUp, false); }
  void OnUnkillablePowerUpHit() { StartRoutine(Invincibility()); }
  void OnSlowdownPowerUpHit();
  void OnCoinFestPowerUpHit() { StartRoutine(CoinFestival()); }
  void OnShrinkPowerUpHit() { StartRoutine(Shrink()); }
  void OnCoinPicked();

  // Sounds

  void PlayGameplayBGM();
  void PlayUnkillableBGM();
  void PlayShrinkBGM();
  void StopShrinkBGM() { PlayGamePlayMusicNormalPitch(); }
  void PlayGamePlayMusicNormalPitch();
  void PlayGameoverSFX();
  void PlayUIPopSound();
  void PlayCoinSound();
  void PlayScoreSound(int points);
  void StopScoreSound();
  bool IsPlayingScoreSound() const { return scoreSoundIsPlaying; }

  Ref<Camera> mainCamera;
  int CurrentCharacterIndex = 0;
  SlimeBubble::CharacterDataCollection CharacterDataCollection;
  SlimeBubble::WorldData WorldData;
  ObjectTemplate playerTemplate;
  Ref<Particles> coinParticleSystem;
  Node gameContentTransform, playerSpawnPosition;
  AudioClip gameplayBGM, gameover, coin, uiPop, unkillablePowerupBGM, waterfallAmbiance, gameStart;
  AudioClip scoreFew, scoreMany, scoreALot;

  GameStatus gameStatus = GameStatus::INITIAL;
  GameStatusDelegate onContinueGameEvent, onGameOverEvent, onLoseEvent, onPauseGameEvent, onRestartGameEvent,
      onResumeGameEvent, onStartGameEvent;
  PlayerStatusDelegate onPlayerBecomeKillable, onPlayerBecomeUnkillable, onPlayerShrink, onFinishShrinkPowerUp;

  Ref<CanvasManager> canvasManager;
  Ref<Player> player;
  bool isCoinFestActive = false;
  bool isPowerupRunning = false;
  bool isUnkillable = false;
  /// From the placing of a bubble until its first loss.
  bool isAlive = false;
  /// The chance, in percent, that the next point grants a pick-up.
  int powerUpRatio = 0;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnFixedStep() override;

 private:
  const CharacterData& CurrentCharacter() const;
  void PlacePlayerOnScreen();
  Routine CountScore(float interval);
  void RollForPickUp();
  void Lose();
  Routine Invincibility();
  Routine CoinFestival();
  void EndCoinFestival();
  Routine Shrink();

  void RestartMusic();
  void PlayRunMusic(const char* key, const AudioClip& music);
  void PlaySlowdownBGM();

  Ref<RegionPresentationController> regionPresentationController;
  int coinSoundIndex = 0;
  int powerUpLastRatioIncrease = 0;
  bool _shouldSpawnPowerUp = false;
  bool isGameOverRunning = false;
  bool isMovingLeft = false, isMovingRight = false;
  bool scoreSoundIsPlaying = false;
  int invincibilities_ = 0;
  RoutineHandle scoreTimer_;
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
