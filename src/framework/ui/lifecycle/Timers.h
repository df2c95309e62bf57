// Components that activate or destroy an object, now or after some scaled seconds.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "framework/Vantor.h"

namespace Vantor {

/// Destroys its object when a countdown runs out, or when it is told to.
class KillTimer : public Component {
 public:
  /// Does nothing if `HasTimer` is set.
  void DestroyDelayed(float delay) {
    if (!HasTimer) Destroy(Object(), delay);
  }
  void Die() { Destroy(Object()); }

  bool StarCountingOnAwake = false;
  bool HasTimer = false;
  float DestructionTime = 1;

 protected:
  void OnUpdate() override {
    if (!StarCountingOnAwake) return;
    if (DestructionTime <= 0) Die();
    DestructionTime -= Time::Delta();
  }
};

/// Destroys its object `destroyTime` after it starts.
class AutoDestroy : public Component {
 public:
  float destroyTime = 0;

 protected:
  void OnStart() override { Destroy(Object(), destroyTime); }
};

namespace Kelvaro::Application::UI {

/// Activates `target`, or else its own object.
class ActivateSelf : public Component {
 public:
  void ActivateNow() { (target ? target : Object()).SetActive(true); }
  void ActivateLater(float time) {
    After(Seconds(time), [this] { ActivateNow(); });
  }

  Node target;
};

/// Destroys its object on request. Deactivating the object calls off a later destruction.
class SelfDestruct : public Component {
 public:
  void DestroyNow() { Destroy(Object()); }
  void DestroyLater(float time) {
    After(Seconds(time), [this] { DestroyNow(); });
  }
};

}  // namespace Kelvaro::Application::UI
}  // namespace Vantor
