/*
 * Drives the screen during a run, with the game's events and the buttons as its two inputs. At the
 * start it hands itself to the Game, connects to its events and only then lets the run begin.
 * Presses go back to the Game, while points and coins are written to the labels at once. Two
 * pieces of state steer pausing: hasGameStartRunning says whether there is a run to pause, and the
 * pause menu's active state says whether it is paused. A question over that menu hides its panel
 * until OnUpdate finds the question gone.
 */
#include "games/runner/slime/screen/CanvasManager.h"

#include "app/bridges/AdmobController.h"
#include "app/bridges/AndroidPlugin.h"
#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Constants.h"
#include "app/tables/Scenes.h"
#include "engine/core/Time.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "games/runner/LeaveQuestion.h"
#include "games/runner/slime/menu/CharacterSelectController.h"
#include "games/runner/slime/powerups/PowerUpShop.h"
#include "games/runner/slime/run/Game.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

using namespace Marrek::Navigation;
using Marrek::BaseUI::AlertDialog;
using Marrek::BaseUI::DialogType;

namespace {

/// The screen can be opened without a run behind it.
void TellGame(void (Game::*operation)()) { Action(Game::Instance, operation)(); }

// Loads the run's scene again and unloads this screen, whereas OnClickPlayAgain restarts the run
// in place and keeps the screen.
void ReloadRun() {
  Game::PrepareToLeave();
  Navigator::Navigate(Scenes::BUBBLE_SLIME_GAME);
  Navigator::UnloadSceneAndClear(Scenes::BUBBLE_SLIME_UI);
}

void QuitRun() {
  Game::PrepareToLeave();
  Navigator::NavigateWithTransition(Scenes::BUBBLE_SLIME_CHAR_SELECT);
  Navigator::UnloadSceneAndClear(Scenes::BUBBLE_SLIME_UI);
}

}  // namespace

void CanvasManager::OnWake() {
  Instance = this;
  powerUpShop = Object().GetInChildren<PowerUpShop>();
  countdownCanvas = Object().GetInChildren<CountdownCanvas>();
}

void CanvasManager::OnStart() {
  // Without a Game no event is connected and no run starts; only the adverts are loaded.
  if (Game::Instance) AttachToGame();
  PreloadAdverts();
}

void CanvasManager::OnDestroy() { Marrek::Sound::SoundManager::Instance().KillAllSounds(); }

void CanvasManager::AttachToGame() {
  Game& game = *Game::Instance;
  game.SetCanvasManager(this);
  for (const CanvasSettings& settings : canvases) {
    settings.canvas->camera = game.GetMainCamera();
    settings.canvas->mode = settings.renderMode;
    settings.canvas->sortingOrder = settings.orderInLayer;
  }
  game.onStartGameEvent.Connect(this, &CanvasManager::OnStartGame);
  game.onRestartGameEvent.Connect(this, &CanvasManager::OnRestartGame);
  // GameOver is a coroutine, so it has to be started as a routine rather than connected directly
  // like the other handlers.
  game.onGameOverEvent.Connect(this, [this] { StartRoutine(GameOver()); });
  game.onContinueGameEvent.Connect(this, &CanvasManager::OnContinueGame);
  UpdateTurboMark();
  // Comes last, so that the handlers are connected and the canvases have their camera when the run
  // starts.
  game.OnStartGame();
}

void CanvasManager::PreloadAdverts() {
  AdmobController::Instance().LoadRewardedAdUnit(Constants::Admob::SLIME_REPLAY_REWARDED(), rewardedRequestKey);
  AndroidPlugin::LoadInterstitial(Constants::Admob::SLIME_INTERSTITIAL());
}

void CanvasManager::UpdateTurboMark() {
  // An earlier call may have destroyed the mark, and then there is nothing left to update.
  if (!tuboModeCoins) return;
  if (MoneySystem::Instance().GetCoinsMultiplier() == CharacterSelectController::TURBO_MULTIPLIER) {
    tuboModeCoins.SetActive(true);
  } else {
    Destroy(tuboModeCoins);
  }
}

void CanvasManager::OnPreStartGame() {
  ResetScore();
  UpdateCoinCounter();
  SetHUDInterectable(true);
}

void CanvasManager::OnStartGame() {
  // Only a fresh start makes the offer available again. Continuing after an advert goes through
  // OnContinueGame alone, so a run can be continued once.
  gameAdStatus = GameAdStatus::CONTINUE;
  OnContinueGame();
}

void CanvasManager::OnContinueGame() {
  hasGameStartRunning = true;
  PauseButton.SetActive(true);
}

void CanvasManager::OnRestartGame() {
  MoneySystem::Instance().ResetCoinsMultiplier();
  hud.FadeTo(1);
  HideGameOverElements();
}

void CanvasManager::SetScore(int value) {
  score = value;
  scoreText->text = std::to_string(score);
}

void CanvasManager::OnScore() {
  SetScore(score + 1);
  const int region = Game::Instance->GetCurrentRegionNumber();
  // Stores the new region and compares the old one in a single step. Going from region 1 to 2
  // calls HandleNewRegion with the first point there; further points in region 2 find both equal
  // and do nothing.
  if (std::exchange(lastRegion, region) != region) Game::Instance->HandleNewRegion();
}

void CanvasManager::OnCoin() {
  MoneySystem::Instance().AddCoins(1);
  UpdateCoinCounter();
}

void CanvasManager::UpdateCoinCounter() { coinsText->text = MoneySystem::Instance().GetPlayerCoinsString(); }

void CanvasManager::ResetCoins() {
  MoneySystem::Instance().SetCoins(0);
  UpdateCoinCounter();
}

int CanvasManager::GetHighScore() const { return CurrentProfile().slimeBubbleData->highScore; }

void CanvasManager::OnClickPause() {
  // Between the hit and the game over there is a frame in which the run still counts as under way.
  if (!hasGameStartRunning || Game::Instance->IsGameLose() || IsAskingOverThePauseMenu()) return;
  // The menu's state decides: if it is hidden, the run pauses, the menu appears and the pause
  // button goes; if it is shown, all three are reversed.
  const bool pause = !PauseMenuCanvas.IsActiveSelf();
  pause ? Game::Instance->PauseGame() : Game::Instance->ResumeGame();
  PauseMenuCanvas.SetActive(pause);
  PauseButton.SetActive(!pause);
}

void CanvasManager::OnClickRestart() {
  AskOverThePauseMenu(AlertDialog::Show("Recomeçar o Jogo?", "Tem certeza que deseja recomeçar o Jogo?", "Recomeçar",
                                        {this, ReloadRun}, "Ficar", {}, DialogType::ConfirmCancel));
}

void CanvasManager::OnClickQuit() {
  AskOverThePauseMenu(Runner::AskToLeave("Sair?", "Tem certeza que deseja sair do Jogo?", {this, QuitRun}));
}

void CanvasManager::AskOverThePauseMenu(const Ref<AlertDialog>& question) {
  // With the menu closed, the question keeps its own dimming and isn't tracked.
  if (!PauseMenuCanvas.IsActiveSelf()) return;
  // The pause menu has dimmed the run already, and its panel would only peek out from behind the question.
  question->semiTransparentBackground->color.a = 0;
  PauseMenuPanel.SetActive(false);
  pauseQuestion_ = question;
}

bool CanvasManager::IsAskingOverThePauseMenu() const { return pauseQuestion_ && !pauseQuestion_->IsClosing(); }

void CanvasManager::OnUpdate() {
  // Checked on every update because staying has no handler of its own: the panel returns as soon
  // as the question is closing or gone.
  if (PauseMenuPanel && !PauseMenuPanel.IsActiveSelf() && !IsAskingOverThePauseMenu()) PauseMenuPanel.SetActive(true);
}

void CanvasManager::OnClickHome() { TellGame(&Game::BackToMenu); }

void CanvasManager::OnClickPlayAgain() {
  // Handed over as the advert's callback, so the run restarts from there and not at the tap.
  // Setting lastRegion to 0 makes the first region count as new again, and the adverts are
  // requested afresh for the next loss.
  const auto playAgain = [this] {
    Game::Instance->RestartGame();
    hasNewHighscore = false;
    lastRegion = 0;
    PreloadAdverts();
  };
  AdmobController::Instance().ShowInterstitial(Constants::Admob::SLIME_INTERSTITIAL(), {this, playAgain});
}

void CanvasManager::OnButtonLeftDown() { TellGame(&Game::OnButtonLeftDown); }
void CanvasManager::OnButtonLeftUp() { TellGame(&Game::OnButtonLeftUp); }
void CanvasManager::OnButtonRightDown() { TellGame(&Game::OnButtonRightDown); }
void CanvasManager::OnButtonRightUp() { TellGame(&Game::OnButtonRightUp); }
void CanvasManager::KillPlayer() { TellGame(&Game::KillPlayer); }
void CanvasManager::StopTime() { Time::SetScale(0); }
void CanvasManager::ResumeTime() { Time::SetScale(1); }

void NextChar::OnStart() {
  constexpr int LAST = 4;
  Object().Get<Button>()->onClick.Connect(Game::Instance, [] {
    int& index = Game::Instance->CurrentCharacterIndex;
    // Steps through 0 to 4 and wraps: 3 becomes 4, and 4 becomes 0. As index is a reference into
    // the Game, PrepareScene already sees the new value.
    index = index >= LAST ? 0 : index + 1;
    Game::Instance->PrepareScene();
  });
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
