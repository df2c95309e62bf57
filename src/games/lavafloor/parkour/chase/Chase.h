// The last level's chase: the dragon breaks through a wall, roars and flies after the player; the final gem at the end
// of the course shoots it down.
#pragma once

#include "engine/animation/Animator3D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
inline namespace Scripts {

/// A shake of the strength that the scenes give, for the engine's view.
void ShakeScreen(float strength);

class Dragon : public Component {
 public:
  static constexpr float RISE_Y = 12, RISE_TIME = 2, ROAR_AFTER = 1, CHASE_AFTER = 2, HUD_AFTER = 1;

  void IntroSequence();
  void Roar();
  void Chase();
  void HideHud();
  void ShowHud();
  void Reset();

  float speed = 8;
  float shakeValue = 20;
  Ref<Animator3D> animatedDragon;
  Ref<AudioSource> mySource;
  Ref<VirtualCamera> playerCam, dragonCam;
  Node titleCanvas;
  Ref<CanvasGroup> controlCanvas;
  AudioClip dragonTheme;
  Vec3 startPosition{0};
  bool canMove = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  /// Each entrance has its own number, so that the steps of one cut short do no harm.
  int entrance_ = 0;
  bool started_ = false;
  TweenHandle rise_;
};

class WallBreakTrigger : public Component, public TriggerHandler3D {
 public:
  void OnTriggerEnter(Collider3D& other) override;
  Ref<Dragon> dragon;
  Node playerPostion;
};

class DragonStopTrigger : public Component, public TriggerHandler3D {
 public:
  void OnTriggerEnter(Collider3D& other) override;
  Ref<Dragon> dragon;
};

/// Its touch ends the game: the gem rises, shoots, the dragon falls and the ending opens.
class FinalGem : public Component, public TriggerHandler3D {
 public:
  static constexpr float GEM_Y = 25, DRAGON_X = 32, FIREBALL_X = 32;
  static constexpr Vec3 PLAYER_POSE{-16, 4, -222.5f};

  void OnTriggerEnter(Collider3D& other) override;
  void HideHud();
  void GemShootFireBall();
  void DragonDead();
  void DragonDeathAnimation();
  void FadeIn();
  static void Fade(bool cover);
  void LoadNextScene();

  Node player;
  Ref<Animator3D> animatedDragon;
  Node dragon;
  AudioClip dragonDeathSound;
  Node gem, gemObject, gemShine, fireball;
  Ref<AudioSource> fireballSound;
  Node explosion1, explosion2;
  std::string levelToLoad;
  Ref<VirtualCamera> cam1, cam2, cam3, cam4;
  Ref<CanvasGroup> controlCanvas, infoCanvas;
  bool colided = false;

 private:
  bool loading_ = false;
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
