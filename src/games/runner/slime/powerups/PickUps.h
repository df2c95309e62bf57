#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Particles.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

/// Something that the bubble collects by touching it, once. Its "Pick" animation then takes it away.
class PickUp : public Component, public TriggerHandler {
 public:
  void OnTriggerEnter(Collider2D& other) override;

  Ref<Particles> particles;
  Ref<Animator> animator;

 private:
  virtual void Pay() = 0;

  bool picked_ = false;
};

class UnkillablePowerUp : public PickUp {
  void Pay() override;
};

class CoinFestivalPowerUp : public PickUp {
  void Pay() override;
};

/// Falls a little by itself, on top of the fall of its row.
class CollectableCoin : public PickUp {
 public:
  float speed = 1;

 private:
  void OnFixedStep() override;
  void Pay() override;
};

/// On the animated child of a pick-up, for the end of its "Pick" animation.
class PowerUpAnimationEvents : public Component {
 public:
  void SelfDestruct() { Destroy(Object().Parent()); }
};
using CoinAnimationEvents = PowerUpAnimationEvents;

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
