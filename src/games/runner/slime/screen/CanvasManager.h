#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "games/runner/slime/screen/CountdownCanvas.h"
#include "games/runner/slime/screen/ShowSceneElements.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

class PowerUpShop;

/// Whether the run at hand may still be continued for an advert.
enum class GameAdStatus { CONTINUE, FINAL };

struct CanvasSettings {
  Ref<Canvas> canvas;
  int orderInLayer = 0;
  CanvasMode renderMode = CanvasMode::Overlay;
};

/// The screen over a run: the heads-up display, the pause menu and the two game-over screens. It keeps the score, pays
/// the coins and saves the record. As it starts, it starts the first run.
class CanvasManager : public Component {
 public:
  static constexpr int POINTS_TO_COIN_RATE = 10;
  static constexpr char rewardedRequestKey[] = "SLIME_REWARDED_1";
  static inline Ref<CanvasManager> Instance;

  // For the run

  void OnPreStartGame();
  void OnScore();
  void OnCoin();
  void UpdateCoinCounter();
  int GetScore() const { return score; }
  int GetHighScore() const;
  void SetHUDInterectable(bool interactable) { hud.SetInteractable(interactable); }

  /// Makes a control fade and lock with the heads-up display.
  void AddReference(Ref<Image> image) { hud.images.push_back(image); }
  void AddReference(Ref<Label> text) { hud.texts.push_back(text); }
  void AddReference(Ref<Button> button) { hud.buttons.push_back(button); }
  template <class T>
  void AddReference(const std::vector<Ref<T>>& references) {
    for (const Ref<T>& reference : references) AddReference(reference);
  }

  // For buttons

  void OnClickPause();
  void OnClickRestart();
  void OnClickQuit();
  void OnClickPlayAgain();
  void OnClickHome();
  void OnClickBack() { OnClickHome(); }
  void OnClickWatchAd();
  void OnButtonLeftDown();
  void OnButtonLeftUp();
  void OnButtonRightDown();
  void OnButtonRightUp();
  void KillPlayer();
  void StopTime();
  void ResumeTime();
  void ResetScore() { SetScore(0); }
  /// Empties the child's wallet.
  void ResetCoins();
  void StopRoutineCountdown() { countdownRoutine.Stop(); }
  void OnFinishCountdown();

  std::vector<CanvasSettings> canvases;
  Ref<Label> coinsText, scoreText, finishScoreText, finishCoinsText, highScoreText, countDownText;
  /// The tag that tells of a new record.
  Node newHighscoreText;
  ShowSceneElements hud;
  ShowSceneElements board, spaces2, spaces3, scoreElements, recordElements, messageAd, watchAd, countdown, doublePoints,
      hubButtons;
  Node PauseMenuCanvas, PauseButton;
  /// The pause menu's panel, which stands aside while a question stands over it.
  Node PauseMenuPanel;
  Node tuboModeCoins;
  Ref<CountdownCanvas> countdownCanvas;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void AttachToGame();
  static void PreloadAdverts();
  void SetScore(int value);
  void OnStartGame();
  void OnContinueGame();
  void OnRestartGame();
  void UpdateTurboMark();
  void AskOverThePauseMenu(const Ref<Marrek::BaseUI::AlertDialog>& question);
  /// The back key then leaves the run paused, as it leaves every question of the games open.
  bool IsAskingOverThePauseMenu() const;

  Routine GameOver();
  void ShowContinueElements();
  Routine CountDownTheOffer();
  void OnAdReward();
  void ShowElementsFromContinueToFinal();
  void ShowFinalElements();
  void EndTurbo();
  void HideOffer();
  void HideGameOverElements();
  void ShowPostGameCoinBonus();
  void ShowCountedCoins(int coins);
  void ShowNewRecordTag();
  void HideNewRecordTag();
  void UnlockHubButtons();

  Ref<PowerUpShop> powerUpShop;
  RoutineHandle countdownRoutine;
  GameAdStatus gameAdStatus = GameAdStatus::FINAL;
  bool hasNewHighscore = false;
  TweenHandle finishCoinsTextTweenId;
  int lastRegion = 0;
  int score = 0;
  /// A run is under way, and may be paused.
  bool hasGameStartRunning = false;
  Ref<Marrek::BaseUI::AlertDialog> pauseQuestion_;
};

/// On a button: puts the next of the first five characters into the bubble.
class NextChar : public Component {
 protected:
  void OnStart() override;
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
