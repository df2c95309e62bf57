// The two screens after a loss: the offer to continue for an advert, and the final one. Each pays the bonus.
#include "app/bridges/AdmobController.h"
#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "games/runner/slime/powerups/PowerUpShop.h"
#include "games/runner/slime/run/Game.h"
#include "games/runner/slime/screen/CanvasManager.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// The child watches the bubble burst before any screen comes.
constexpr float BOARD_DELAY = 2;
constexpr int OFFER_COUNT = 5;
constexpr float OFFER_BONUS_DELAY = 0.5f, FINAL_BONUS_DELAY = 2;
// From the start of the bonus.
constexpr float COUNT_UP_TIME = 1, RECORD_TAG_DELAY = 1.2f, UNLOCK_DELAY = 2;
constexpr float POP_SCALE = 1.5f, POP_TIME = 0.3f;
constexpr float LOCKED_SCALE = 0.8f, UNLOCK_TIME = 0.1f;

Routine CanvasManager::GameOver() {
  // Must come before GetHighScore below, so that the label shows a record set in this very run.
  // The result is kept for ShowPostGameCoinBonus, which decides on the tag much later.
  hasNewHighscore = CurrentProfile().slimeBubbleData->UpdateHighScore(score);
  ApplicationData::Save();
  SetHUDInterectable(false);
  finishScoreText->text = "0";
  finishCoinsText->text = MoneySystem::Instance().GetPlayerCoinsString();
  highScoreText->text = std::to_string(GetHighScore());
  // Cleared before the wait, because the pause button stays visible during it and OnClickPause
  // must refuse by then.
  hasGameStartRunning = false;

  co_await Seconds(BOARD_DELAY);
  hud.FadeTo(0);
  PauseButton.SetActive(false);
  // The offer needs both a run that hasn't used its continuation and an advert that is ready;
  // otherwise the final screen comes straight away.
  if (gameAdStatus == GameAdStatus::CONTINUE && AdmobController::Instance().IsAdUnitReady(rewardedRequestKey)) {
    ShowContinueElements();
  } else {
    ShowFinalElements();
  }
}

void CanvasManager::ShowContinueElements() {
  for (const auto* group : {&board, &scoreElements, &messageAd, &watchAd, &countdown}) group->Show();
  powerUpShop->PauseCoolDowns();
  // The handle is kept so that a reward, or the move to the final screen, can stop the countdown.
  countdownRoutine = StartRoutine(CountDownTheOffer());
  After(Seconds(OFFER_BONUS_DELAY), [this] { ShowPostGameCoinBonus(); });
}

Routine CanvasManager::CountDownTheOffer() {
  // Zero is shown for a second too, so counting from 5 gives six numbers and lasts six seconds.
  for (int left = OFFER_COUNT; left >= 0; --left) {
    countDownText->text = std::to_string(left);
    co_await Seconds(1);
  }
  OnFinishCountdown();
}

void CanvasManager::OnFinishCountdown() {
  gameAdStatus = GameAdStatus::FINAL;
  ShowElementsFromContinueToFinal();
}

void CanvasManager::OnClickWatchAd() {
  // The first tap finds CONTINUE and leaves FINAL behind, so a second tap, or one after the
  // countdown has ended, returns here.
  if (std::exchange(gameAdStatus, GameAdStatus::FINAL) != GameAdStatus::CONTINUE) return;
  AdmobController::Instance().ShowRewarded(rewardedRequestKey, {this, &CanvasManager::OnAdReward},
                                           {this, &CanvasManager::ShowElementsFromContinueToFinal});
}

void CanvasManager::OnAdReward() {
  // Otherwise the countdown would reach its end and bring up the final screen over the continued
  // run.
  StopRoutineCountdown();
  HideGameOverElements();
  UpdateCoinCounter();
  hud.FadeTo(1);
  PauseButton.SetActive(true);
  // The controls fade in at once but are unlocked only by this callback.
  Game::Instance->OnCotinueGame({this, [this] { SetHUDInterectable(true); }});
}

// Reached when the countdown ends or through the second callback of ShowRewarded. The board and
// the figures are already up, so only the offer is swapped for the ending, and no second bonus is
// started.
void CanvasManager::ShowElementsFromContinueToFinal() {
  StopRoutineCountdown();
  EndTurbo();
  HideOffer();
  for (const auto* group : {&spaces3, &recordElements, &hubButtons}) group->Show();
  HideNewRecordTag();
  powerUpShop->PauseCoolDowns();
}

void CanvasManager::ShowFinalElements() {
  EndTurbo();
  for (const auto* group : {&board, &spaces3, &scoreElements, &recordElements, &hubButtons}) group->Show();
  HideNewRecordTag();
  // Locked and shrunk to 0.8 until UnlockHubButtons. The bonus starts after 2 seconds and unlocks
  // them 2 seconds later, so they open about 4 seconds after this screen appears.
  hubButtons.SetInteractable(false);
  for (const Ref<Button>& button : hubButtons.buttons) button->Object().SetScale(LOCKED_SCALE);
  powerUpShop->ResetCoolDowns();
  After(Seconds(FINAL_BONUS_DELAY), [this] { ShowPostGameCoinBonus(); });
}

void CanvasManager::EndTurbo() {
  MoneySystem::Instance().ResetCoinsMultiplier();
  ApplicationData::Save();
  // Comes after the reset, since it reads the multiplier to decide whether the mark stays.
  UpdateTurboMark();
}

void CanvasManager::HideOffer() {
  for (const auto* group : {&messageAd, &watchAd, &countdown}) group->Hide();
}

void CanvasManager::HideGameOverElements() {
  HideOffer();
  for (const auto* group : {&board, &spaces2, &spaces3, &scoreElements, &recordElements, &doublePoints, &hubButtons}) {
    group->Hide();
  }
  HideNewRecordTag();
  powerUpShop->ResumeCoolDowns();
}

void CanvasManager::ShowPostGameCoinBonus() {
  // Integer division drops the remainder: 57 points give 5 coins, and fewer than 10 give none.
  const int bonus = score / POINTS_TO_COIN_RATE;
  // Read before the coins are added, so the count starts at the old balance: with 200 coins and a
  // bonus of 5 it runs from 200 to 205. The wallet is paid at once, and the tweens only animate
  // the labels.
  const int from = MoneySystem::Instance().GetPlayerCoinsInt();
  MoneySystem::Instance().AddCoins(bonus);
  // The child may be back in the run already, after a quick tap on the advert.
  UpdateCoinCounter();

  const auto countScore = [this](float value) {
    finishScoreText->text = std::to_string(static_cast<int>(value));
    Game::Instance->PlayScoreSound(score);
  };
  Tween::Value(this, 0, score, COUNT_UP_TIME, countScore).OnComplete({Game::Instance, &Game::StopScoreSound});
  Tween::Value(this, 0, bonus, COUNT_UP_TIME,
               [this, from](float paid) { ShowCountedCoins(from + static_cast<int>(paid)); });

  if (hasNewHighscore) After(Seconds(RECORD_TAG_DELAY), [this] { ShowNewRecordTag(); });
  After(Seconds(UNLOCK_DELAY), [this] { UnlockHubButtons(); });
}

void CanvasManager::ShowCountedCoins(int coins) {
  const std::string text = std::to_string(coins);
  // The tween reports many fractions that truncate to the same number. Only a changed text goes on
  // to the sound and the pop.
  if (std::exchange(finishCoinsText->text, text) == text) return;
  Game::Instance->PlayCoinSound();
  // Ends the previous pop, so that two tweens don't pull at the same scale when coins follow
  // quickly.
  finishCoinsTextTweenId.Cancel();
  finishCoinsTextTweenId = Tween::Scale(finishCoinsText->Object(), 1, POP_TIME).From({POP_SCALE, POP_SCALE, 1});
}

void CanvasManager::ShowNewRecordTag() {
  newHighscoreText.SetActive(true);
  Tween::Alpha(newHighscoreText, 1, POP_TIME).From(0);
  Tween::Scale(newHighscoreText, 1, POP_TIME);
}

void CanvasManager::HideNewRecordTag() {
  // A tween still running would scale the tag up again after the reset below.
  Tween::Cancel(newHighscoreText);
  newHighscoreText.SetScale(0).SetActive(false);
}

void CanvasManager::UnlockHubButtons() {
  hubButtons.SetInteractable(true);
  for (const Ref<Button>& button : hubButtons.buttons) Tween::Scale(button->Object(), 1, UNLOCK_TIME);
  Game::Instance->PlayUIPopSound();
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
