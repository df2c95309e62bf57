// Pools of reusable objects: pieces, overlays, effects and compliments are taken from them and go back, never made
// and destroyed during play.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Tessaro::Core {

class ObjectPool;

/// Marks an instance with the pool it came from.
class PooledObject : public Engine::Component {
 public:
  Engine::Ref<ObjectPool> pool;
};

class ObjectPool : public Engine::Component {
 public:
  /// Builds one instance.
  Engine::Builder templateBuilder;
  /// The name that instances take.
  std::string templateName = "Instance";
  int initialSize = 0;

  /// Makes `initialSize` idle instances.
  void Initialize();
  /// An idle instance, or a new one when none is idle; active.
  Engine::Node GetObject();
  /// Takes an instance back, stopping whatever moves it; a second return changes nothing.
  void ReturnObject(Engine::Node instance);
  /// Takes back every active instance, under the pool or moved elsewhere.
  void Reset();
  int IdleCount() const { return static_cast<int>(instances_.size()); }

 private:
  Engine::Node Create();
  std::vector<Engine::Node> instances_;
  /// Every instance made, wherever it has been put since.
  std::vector<Engine::Node> made_;
};

/// Sends its object back to its pool a set time after it is taken.
class AutoKillPooled : public Engine::Component {
 public:
  float time = 2;

  void OnEnable() override { accTime_ = 0; }
  void OnUpdate() override;

 private:
  float accTime_ = 0;
};

}  // namespace Tessaro::Core
