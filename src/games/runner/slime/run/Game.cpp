/*
 * Drives a run from the waking of the scene to the way out. OnStartGame places a bubble and shows
 * a countdown, whose end starts a score timer; each point then speeds the bubble up and rolls for
 * a pick-up. A loss stops the timer and leads to the game-over routine, after which a run can be
 * continued or restarted through another countdown. The bubble follows all this through the events
 * emitted here. OnStartGame uses the canvas manager unchecked, so it must be set by then.
 */
#include "games/runner/slime/run/Game.h"

#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "games/runner/slime/menu/CharacterSelected.h"
#include "games/runner/slime/run/GameParameters.h"
#include "games/runner/slime/run/GameTime.h"
#include "games/runner/slime/run/Player.h"
#include "games/runner/slime/run/RegionPresentationController.h"
#include "games/runner/slime/screen/CanvasManager.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

using namespace Marrek::Navigation;
using Marrek::Sound::SoundManager;

constexpr float SECONDS_PER_POINT = 0.5f;

void Game::OnWake() {
  if (Navigator::IsSceneLoaded(Scenes::BUBBLE_SLIME_CHAR_SELECT)) {
    Navigator::UnloadSceneAndClear(Scenes::BUBBLE_SLIME_CHAR_SELECT);
  }
  Instance = this;
  // With nobody chosen, the first character rides.
  CurrentCharacterIndex = CharacterSelected::Instance ? std::max(CharacterSelected::Instance->stageDataIndex, 0) : 0;
  regionPresentationController = Object().Get<RegionPresentationController>();
  // Comes last, since the region controller reads the region through `Instance` and the character
  // is looked up by the index set above.
  PrepareScene();
}

void Game::OnStart() {
  powerUpRatio = 0;
  // In percent for each point: a `powerUpMaxRun` of 20 gives 5. A setting of 0 gives a step of 0
  // instead of a division by zero, and the chance then stays at 0.
  powerUpLastRatioIncrease = GameParameters::powerUpMaxRun == 0 ? 0 : 100 / GameParameters::powerUpMaxRun;
  Navigator::LoadUI(Scenes::BUBBLE_SLIME_UI);
  Navigator::SetBackScene(Scenes::BUBBLE_SLIME_CHAR_SELECT);
  const auto togglePause = [this] {
    // The canvas manager is handed in from outside, so the back key may be pressed before it is
    // there.
    if (canvasManager) canvasManager->OnClickPause();
  };
  BackController::Instance().RegisterBackListener(backKey, {this, togglePause});
}

void Game::OnUpdate() {
  if (Input::WasPressed(Key::Left)) OnButtonLeftDown();
  if (Input::WasReleased(Key::Left)) OnButtonLeftUp();
  if (Input::WasPressed(Key::Right)) OnButtonRightDown();
  if (Input::WasReleased(Key::Right)) OnButtonRightUp();
}

void Game::OnFixedStep() {
  // With both keys held, the two pushes are equal and opposite and cancel out.
  if (isMovingRight && player) player->MoveRight();
  if (isMovingLeft && player) player->MoveLeft();
}

void Game::OnStartGame() {
  PlacePlayerOnScreen();
  canvasManager->OnPreStartGame();
  HandleNewRegion();
  ShowCountDownToStartLevel({this, &Game::StartLevel});
}

void Game::PlacePlayerOnScreen() {
  isAlive = true;
  RestartMusic();
  // On a restart the last bubble still listens to the events, so it has to go before the next one
  // is made.
  if (player) player->Destroy();
  const Node currentPlayer = playerTemplate.MakeAt(gameContentTransform, playerSpawnPosition.WorldPosition());
  player = currentPlayer.SetName("Player").Get<Player>();
  regionPresentationController->PlayerInstance = player;
  player->Init(CurrentCharacter());
}

void Game::ShowCountDownToStartLevel(Action callback) {
  canvasManager->countdownCanvas->Config(std::move(callback));
  canvasManager->countdownCanvas->StartCountDown();
}

void Game::StartLevel() {
  onStartGameEvent.Emit();
  gameStatus = GameStatus::RUNNING;
  StartCountingScore();
}

void Game::StartCountingScore() {
  // A second timer beside a running one would count the points twice.
  StopCountingScore();
  scoreTimer_ = StartRoutine(CountScore(SECONDS_PER_POINT * GameTime::Instance->time));
}

Routine Game::CountScore(float interval) {
  // By the clock, so that the odd part of each frame does not add up.
  for (double due = Time::Now() + interval;; due += interval) {
    // If the wake-up for 0.5 comes at 0.52, the next wait is 0.48 seconds, and the point after it
    // is due at 1.0 again.
    co_await Seconds(due - Time::Now());
    OnScore();
  }
}

// The bubble is used unchecked, so the timer may run only while one is placed. The roll leaves its
// result in a flag, which shouldSpawnPowerUp hands over once.
void Game::OnScore() {
  if (canvasManager) canvasManager->OnScore();
  player->IncreaseSpeed();
  RollForPickUp();
}

void Game::OnObstacleHit() {
  if (!isUnkillable && !IsGamePaused()) Lose();
}

void Game::KillPlayer() {
  // The bubble clears `isAlive` when it hears of the loss, so further calls for the same bubble do
  // nothing.
  if (!isAlive) return;
  // Unlike a hit by an obstacle, this ends the run even during an invincibility.
  isUnkillable = false;
  Lose();
}

void Game::Lose() {
  // Listeners run before the status changes, so they still see the one that the loss interrupts.
  onLoseEvent.Emit();
  StopCountingScore();
  gameStatus = GameStatus::LOSE;
  StartRoutine(OnGameOver(0));
}

Routine Game::OnGameOver(float delay) {
  // A second loss while this routine waits ends here, so one game over is announced once. The flag
  // is cleared at the end, because a continued run can be lost again.
  if (std::exchange(isGameOverRunning, true)) co_return;
  co_await Seconds(delay);
  onGameOverEvent.Emit();
  gameStatus = GameStatus::GAME_OVER;
  if (isCoinFestActive) EndCoinFestival();
  isGameOverRunning = false;
}

void Game::PauseGame() {
  gameStatus = GameStatus::PAUSED;
  StopCountingScore();
  SoundManager::Instance().PauseAllBackgroundMusic();
  onPauseGameEvent.Emit();
}

void Game::ResumeGame() {
  gameStatus = GameStatus::RUNNING;
  // Starts a full interval anew; the part waited before the pause is dropped.
  StartCountingScore();
  SoundManager::Instance().ResumeAllBackgroundMusic();
  onResumeGameEvent.Emit();
}

void Game::OnCotinueGame(Action callback) {
  // The status is RUNNING during the countdown already, while points wait for ContinueLevel.
  gameStatus = GameStatus::RUNNING;
  PlayGameplayBGM();
  const auto goOn = [this, callback] {
    // Runs before the continue event and before the score timer starts.
    callback();
    ContinueLevel();
  };
  ShowCountDownToStartLevel({this, goOn});
}

void Game::ContinueLevel() {
  onContinueGameEvent.Emit();
  StartCountingScore();
}

void Game::Restart() {
  onRestartGameEvent.Emit();
  PlayGameplayBGM();
  // The status is left as it was until StartLevel sets it after the countdown.
  OnStartGame();
}

void Game::BackToMenu() {
  PrepareToLeave();
  Navigator::Navigate(Scenes::BUBBLE_SLIME_CHAR_SELECT);
}

void Game::PrepareToLeave() {
  MoneySystem::Instance().ResetCoinsMultiplier();
  // Or the next launch would find the turbo still on.
  ApplicationData::Save();
  BackController::Instance().UnregisterBackListener(backKey);
}

const CharacterData& Game::CurrentCharacter() const {
  return CharacterDataCollection.CharactersData.at(CurrentCharacterIndex);
}

void Game::PrepareScene() { regionPresentationController->PrepareSceneProps(CurrentCharacter()); }

// Without a canvas manager there is no score to go by, so region 0 is taken. This lets OnWake
// prepare the scene before the screen is there.
int Game::GetCurrentRegionNumber() const { return canvasManager ? WorldData.RegionAt(canvasManager->GetScore()) : 0; }

void Game::HandleNewRegion() { regionPresentationController->UpdateWaterfall(); }

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
