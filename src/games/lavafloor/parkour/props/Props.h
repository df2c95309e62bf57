// The pieces that parkour levels are built of: gems and portals, hazards and moving platforms, and the areas that move
// the player or the view.
#pragma once

#include "engine/animation/Animator3D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
inline namespace Scripts {

/// Makes an effect, a fireball or a puff where it is asked, at the scene's root.
using Template = std::function<Node(Node parent)>;
Node Spawn(const Template& make, Node near, Vec3 position, Vec3 rotation = Vec3(0));

/// "+" and the text, floating up from 6 units over `above`.
void ShowScoreWorldView(Node above, const std::string& text, float size);

class Portal : public Component {
 public:
  void SpawnEffect();
  Template spawnEffect;
};

/// Flies to the player at its first touch, and counts when it is there.
class Gem : public Component, public TriggerHandler3D {
 public:
  static constexpr float FOLLOW_DISTANCE = 4;
  void OnTriggerEnter(Collider3D& other) override;
  void OnReachPlayer();
  void Sparkles();

  Ref<Animator3D> animatedGem;
  Template sparklesEffect;
  AudioClip gemEffect;
  bool colided = false;

 private:
  Routine Fly(Node player);
};

/// Swings to and fro about its X axis, for as long as it lives.
class PendulumAxe : public Component {
 public:
  void Animate();
  float time = 1;
  Ref<AudioSource> mySource;
  bool active = true;
  TweenHandle sequence;

 protected:
  void OnStart() override { Animate(); }
  void OnDestroy() override;
};

/// Drops away once the player has walked off it, and is back at the next respawn.
class PlatformFallsOnExit : public Component, public TriggerHandler3D {
 public:
  void OnTriggerExit(Ref<Collider3D> other) override;
  void Fall();
  void StopAnimations();
  void Reset();

  Node animateObject;
  Ref<BoxCollider3D> boxCollider;
  Vec3 startRotation{0}, startPosition{0};
  float animTime = 3.5f;
  float downMax = -50;
  std::vector<TweenHandle> animations;

 protected:
  void OnStart() override;
  void OnDestroy() override { StopAnimations(); }
};

/// Shakes when stood on, falls, and rises again.
class FallingPlatform : public Component, public CollisionHandler3D {
 public:
  void OnCollisionEnter(const Collision3D& collision) override;
  void Shake();

  float upY = 0, downY = -20;
  float shakeTime = 0.1f;
  int shakeLoops = 10;
  bool collided = false;

 private:
  void Fall();
  void MoveUp();
};

/// Rides up and down between two heights.
class MovementVertical : public Component {
 public:
  static constexpr Vec3 UP{0, 1, 0}, DOWN{0, -1, 0};
  Vec3 direction = UP;
  float upY = 0, downY = 0;
  float speed = 1;
  Ref<Body3D> rb3D;

 protected:
  void OnStart() override { rb3D = Object().Get<Body3D>(); }
  void OnFixedStep() override;
};

/// Takes the player to a hidden place, and gives the view to that place's camera.
class SecretArea : public Component, public TriggerHandler3D {
 public:
  void OnTriggerEnter(Collider3D& other) override;

  Node spawnPoint;
  Template teleportEffect;
  Ref<VirtualCamera> secrectCam, playerCam;
};

/// Gives the view to its camera while the player is inside.
class CamZone : public Component, public TriggerHandler3D {
 public:
  void OnTriggerEnter(Collider3D& other) override;
  void OnTriggerExit(Ref<Collider3D> other) override;

  Ref<VirtualCamera> virtualCamera;
  bool changeOnExit = false;

 protected:
  void OnStart() override;
};

/// Goes away by itself after a while: effects, fireballs.
class AutoDestroyLF : public Component {
 public:
  float seconds = 3;

 protected:
  void OnStart() override;
};

/// Flies straight along its own forward axis.
class Fireball : public Component {
 public:
  float speed = 14;

 protected:
  void OnUpdate() override;
};

/// One music player across scenes: a later one hands its tune to the first, which plays on without a break when the
/// tune is the same.
class Music : public Component {
 public:
  static inline Ref<Music> instance;
  static Ref<Music> Instance() { return instance; }

 protected:
  void OnWake() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};

/// Places one of its candidates where it stands.
class RandomInstantiate : public Component {
 public:
  std::vector<Template> objects;

 protected:
  void OnStart() override;
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
