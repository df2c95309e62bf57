// What every parkour level carries beside its player: the manager, the hearts and gems at the top of the screen, the
// checkpoints and the panel that offers to go on after the last heart.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::BaseUI {
class AlertDialog;
}  // namespace Vantor::Marrek::BaseUI

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
inline namespace Scripts {

class ParkourCheckpoint;

/// Plays the level's music, answers the back key and the pause control, and finishes the level.
class ParkourGameManager : public Component {
 public:
  static constexpr char BACK_PARKOUR_LEVEL[] = "BACK_PARKOUR_LEVEL";
  static constexpr char LEVEL_MENU[] = "LF_ParkourMenu";
  static constexpr char RESULTS[] = "LF_ParkourResults";
  static inline Ref<ParkourGameManager> Instance;

  void PlayGameSong();
  /// Covers the screen and goes to the level menu. A pause dialog that is open goes first, as "Sair" would.
  void Back();
  void PauseButton();
  /// Covers the screen, or uncovers it.
  static void Fade(bool cover);
  /// Saves the level's progress and gems, and goes to the results.
  void OnFinishLevel();
  void AddCheckpoint(ParkourCheckpoint& checkpoint);
  void ResetCheckpoints();
  /// From the first step out of the level: pause does nothing from then on.
  bool IsLeaving() const { return leaving_; }
  bool IsPaused() const { return static_cast<bool>(pause_); }

  AudioClip parkourTheme;
  std::vector<Ref<ParkourCheckpoint>> checkpoints;

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Leave(const std::string& scene);
  void Unpause();

  Ref<Marrek::BaseUI::AlertDialog> pause_;
  bool leaving_ = false;
};

/// The hearts and the gem counter, and the tallies of the level that the results read after it has gone.
class ParkourInfoController : public Component {
 public:
  static constexpr int LEVEL_GEMS = 10;
  static inline Ref<ParkourInfoController> Instance;
  static inline int gemsCollected = 0;
  static inline int enemiesKilled = 0;

  void LoseHeart();
  void RestoreAllLives();
  bool HasLives() const { return lives > 0; }
  void AddGemCollected();
  void AddKilledEnemy() { ++enemiesKilled; }
  static void Reset() { gemsCollected = enemiesKilled = 0; }
  /// The hearts come in one after another: those of the lives left, and no more.
  void PresentHearts();
  void AnimateGems();

  std::vector<Ref<Image>> hearts, heartsOutline;
  int lives = 0;
  Ref<Label> gemsText;
  Ref<Image> gemFillImage;
  std::vector<Node> gemsImages;

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine Present();
  /// A heart shown beats gently until it is lost.
  void Beat(size_t heart, float after);
  RoutineHandle presenting_;
  std::vector<TweenHandle> beats_;
};

/// Where the player comes back after a hit, once it has been touched.
class ParkourCheckpoint : public Component, public TriggerHandler3D {
 public:
  void OnTriggerEnter(Collider3D& other) override;
  void Reset();

  /// Shown while the checkpoint is active.
  Node auraEffect;
  /// Played when it is reached.
  Node fireworks;
  AudioClip checkpointSound;
  bool active = false;

 protected:
  void OnStart() override;
};

/// After the last heart: go on from the checkpoint by an advert or 500 coins, or start the level again.
class ParkourADController : public Component {
 public:
  static constexpr int CONTINUE_PRICE = 500;
  static inline Ref<ParkourADController> Instance;

  void Show(Action onContinue, Action onRestart);
  void Hide();
  void AddListeners(Action onContinue, Action onRestart);
  void RemoveListeners();
  void SetupButtons();
  bool IsShown() const { return canvasGroup && canvasGroup->interactable; }

  void OnClickAD() { ShowAD(); }
  void ShowAD();
  void OnClickCoins();
  void OnClickRestart();

  Ref<CanvasGroup> canvasGroup;
  /// Only one shows: the advert's when one is ready, else the coins'.
  Node adButton, continueButton;
  /// A firing reaches the listeners that were connected when it began.
  Signal<> onShowAD, onNotShowAD;

 protected:
  void OnWake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
