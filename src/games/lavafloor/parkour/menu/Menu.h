// The level menu, its buttons, the results of a won level, and the two story scenes around the levels.
#pragma once

#include "engine/animation/Animator3D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics3d/Body3D.h"
#include "engine/render/VirtualCamera.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Vantor.h"
#include "games/lavafloor/parkour/props/Props.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
inline namespace Scripts {

/// The level scenes in level order; the first is the story's opening, which goes on to the first level itself.
struct ParkourLevelsSO {
  std::vector<std::string> levels;
};

/// The levels as the game ships them.
const ParkourLevelsSO& ParkourLevels();

class ParkourMenuView : public Component {
 public:
  static constexpr char BACKGROUND_SOUND_KEY[] = "LF_SPLASH_SONG";
  static constexpr char BACK_MENU[] = "BACK_MENU";
  static constexpr char SPLASH[] = "LF_SplashScreen";
  static constexpr char LOADING[] = "LF_ParkourLoading";
  static inline Ref<ParkourMenuView> Instance;

  void LoadLevel(int level);
  void BackParkour();

  AudioClip backgroundMusic;
  ParkourLevelsSO parkourLevels;
  bool isLoading = false;

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnDestroy() override;
};

class ParkourLevelSelector : public Component {
 public:
  bool IsLevelUnlocked() const;
  void OnClick();

  int level = 0;
  Ref<Button> button;
  Node gemParent, numberParent, padlock;
  Ref<Image> gemFill;
  Ref<Label> gemText;

 protected:
  void OnStart() override;
};

class ParkourResults : public Component {
 public:
  static constexpr float COUNT_TIME = 1.5f;

  void SetPlayerVictoryAnimation();
  void SetCurrentLevel();
  void SetGems();
  void SetEnemies();
  void ContinueButton();

  Ref<Label> levelText, gemsText, enemiesText;
  Ref<Image> gemFillImage;
  AudioClip victoryMusic;
  Ref<Animator3D> playerAnimator;
  bool homePressed = false;

 protected:
  void OnStart() override;
};

/// The story's opening: the character runs in, a dragon takes the gems away through a portal, and the character
/// follows it into the first level.
class ParkourIntroCutsceneManager : public Component {
 public:
  void Fade(bool cover);
  void ShakeScreen();

  Node player;
  Ref<Animator3D> playerAnimator;
  Node effectReference;
  Ref<Body3D> rb3d;
  Node dragon;
  Ref<Animator3D> animatedDragon;
  Ref<AudioSource> dragonSource;
  AudioClip landingSound, teleportSound;
  Ref<VirtualCamera> cam1, cam2, cam3, cam4, cam5;
  std::vector<Node> gems;
  Node dragonTarget, portal;
  Template portalEffect;
  std::string levelToLoad;
  /// Where the character runs, where the dragon lands, and the way to the portal, in the scene's space.
  float runToX = 1133, dragonX = 1162, dragonY = 11.5f, portalX = 1187, portalZ = -222.8f;

 protected:
  void OnStart() override;

 private:
  void At(float seconds, std::function<void()> step);
  void LoadLevel();
};

/// The story's ending: the character comes out of a portal and cheers.
class ParkourEndingCutscene : public Component {
 public:
  void LoadNextScene();

  Node player;
  Ref<Animator3D> playerAnimator;
  Node effectReference;
  Template portalEffect;
  AudioClip teleportSound, victoryMusic;
  Ref<VirtualCamera> cam1, cam2;
  Node continueCanvas, victoryCanvas;
  float walkToX = 1182;

 protected:
  void OnStart() override;

 private:
  bool leaving_ = false;
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
