#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "games/runner/slime/data/Catalogues.h"
#include "games/runner/slime/data/ObjectTemplate.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// The bubble that the child steers. It lives for one run, and answers the run's events with its looks and sounds.
class Player : public Component {
 public:
  static constexpr char ADK_RISE[] = "RISE";
  static constexpr char ADK_BUBBLE_POP[] = "BUBBLE_POP";

  void Init(const CharacterData& characterData);
  // Each pushes for one fixed step.
  void MoveRight() { rb2D->AddForce({force * speed, 0}); }
  void MoveLeft() { rb2D->AddForce({-force * speed, 0}); }
  void IncreaseSpeed() { speed += speedStep; }
  void Destroy();
  void PlaceDeathParticlesOnWorld();
  static void UpdateLayer(int layer, Node go) { go.SetLayerOfTree(layer); }

  Ref<Animator> animator;
  Ref<SpriteRenderer> playerSprite;
  std::vector<Ref<Particles>> unkillablePowerupParticles;
  ObjectTemplate DeathParticles;
  Ref<Particles> EntranceParticles;
  /// Its material has the uniforms "_ShowRainbowFX" and "clock".
  Ref<SpriteRenderer> Bubble;
  Ref<Body2D> rb2D;
  float force = 0;
  /// A factor on the force, which grows with every point.
  float speed = 1;
  float speedStep = 0.1f;
  AudioClip rise, bubblePop;

 protected:
  void OnUpdate() override;

 private:
  void Unsubscribe();
  void ShowPlayer();
  void OnLose();
  void OnGameOver();
  Routine OnContinue();
  void OnBecomeUnkillable();
  Routine OnBecomeKillable();
  void ShowInvincible(bool invincible);
  void OnPlayerShrink();
  void onFinishShrinkPowerUp();

  Color deathParticlesColor;
};

/// The part of an obstacle that ends the run.
class PlayerKiller : public Component, public TriggerHandler {
 public:
  void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
