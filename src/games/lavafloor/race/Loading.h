// The island's transition scene and its walking character, the zones of a walkable plaza, and a decoration of its
// scenes: a lava spring that splashes now and then.
#pragma once

#include "engine/physics3d/Collider3D.h"
#include "engine/render/Particles.h"
#include "games/lavafloor/Characters.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {

class LoadingSceneController : public Component {
 public:
  void Show();
  void OnEnterAnimationCompleted();
  void OnSceneLoadCompleted();
  void OnExitAnimationCompleted();
  void NotifyEntryAnimationComplete() { entryComplete = true; }
  void NotifyOutAnimationComplete() { outComplete = true; }

  Node showPositionTransform;
  Node transitionPanel;
  float animTime = 0.6f;
  bool entryComplete = false, hasEntry = false, outComplete = false, hasOut = false;

 protected:
  void OnStart() override { Show(); }
  void OnUpdate() override;
  void OnDestroy() override;
};

/// The child's character walking on the loading scene.
class PlayerLoading : public Component {
 public:
  Ref<PlayerOutfit> playerOutfit;

 protected:
  void OnStart() override;
};

/// A zone of the plaza that opens a scene when the child's racer stands in it and presses jump.
class PlazaLevels : public Component, public TriggerHandler3D {
 public:
  void LoadNextScene();

  bool playerOn = false;
  Ref<Animator3D> levelAnimated;
  std::string levelToLoad;
  bool mobileControls = true;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider3D& other) override;
  void OnTriggerExit(Ref<Collider3D> other) override;
};

/// The plaza's zone of the character picker: jump opens the picker in place of jumping.
class CharacterSelect : public Component, public TriggerHandler3D {
 public:
  void CharacterCanvasEnable();
  void CharacterChose(bool is3d);
  void BackButton();

  bool playerOn = false;
  Ref<Animator3D> levelAnimated;
  bool mobileControls = true;
  Node characterCanvas, controlCanvas;

  static constexpr float JUMP_FORCE = 27;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider3D& other) override;
  void OnTriggerExit(Ref<Collider3D> other) override;
};

class LavaSplash : public Component {
 public:
  Ref<Particles> lavaParticle;
  float splashDelay = 5;

 protected:
  void OnStart() override;

 private:
  Routine Splash();
};

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
