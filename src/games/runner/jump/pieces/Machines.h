// Springs, fans and portals, and the marks of the objects that they act on.
#pragma once

#include "engine/physics2d/Collider2D.h"
#include "games/runner/jump/Jump.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Obstacles {

class PortalReceiver : public Component {};

class FanReceiver : public Component {};

class SpringReceiver : public Component {
 public:
  /// An ordinary force, for one physics step.
  void Impulse(Vec3 direction, float force);
};

/// Throws what touches it along its own up direction.
class Spring : public Component, public CollisionHandler {
 public:
  void OnCollisionEnter(const Collision2D& collision) override;

  AudioClip clip;
  float delay = 0;
  float force = 100;

 private:
  Routine Push(Ref<SpringReceiver> receiver);

  bool isPushing_ = false;
};

/// Blows what is inside its trigger along its own right direction.
class Fan : public Component, public TriggerHandler {
 public:
  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerStay(Collider2D& other) override;

  float force = 50;
  AudioClip clip;
};

/// One of a level's two portals. Each sends what enters it to the other, with its speed.
class Portal : public Component, public TriggerHandler {
 public:
  void SetItemID(int id) { itemID = id; }
  void SetOtherPortalItemID(int id) { Other().itemID = id; }
  Vec3 GetOtherPortalPosition() const { return Other().Object().WorldPosition(); }

  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerExit(Ref<Collider2D> other) override;

  /// The object in passage, which must not be sent straight back; 0 for none.
  int itemID = 0;
  /// At the portal where something comes out.
  Signal<> onArrival;

 protected:
  virtual Portal& Other() const = 0;
};

class PortalIN : public Portal {
 public:
  static inline Ref<PortalIN> Instance;

 private:
  void OnStart() override { Instance = this; }
  Portal& Other() const override;
};

class PortalOUT : public Portal {
 public:
  static inline Ref<PortalOUT> Instance;

 private:
  void OnStart() override { Instance = this; }
  Portal& Other() const override { return *PortalIN::Instance; }
};

}  // namespace Obstacles
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
