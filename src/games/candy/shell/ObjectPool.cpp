/*
 * Hands out nodes from an idle list and builds one only when that list is empty. Each node carries
 * a PooledObject pointing back to its pool, which is how AutoKillPooled returns it when its time
 * is up.
 */
#include "games/candy/shell/ObjectPool.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace Tessaro::Core {

void ObjectPool::Initialize() {
  for (int i = 0; i < initialSize; ++i) instances_.push_back(Create().SetActive(false));
}

Engine::Node ObjectPool::Create() {
  const Engine::Node instance = Engine::Build(Object(), templateName, templateBuilder);
  instance.GetOrAdd<PooledObject>().pool = *this;
  made_.push_back(instance);
  return instance;
}

Engine::Node ObjectPool::GetObject() {
  Engine::Node instance;
  if (instances_.empty()) {
    instance = Create();
  } else {
    // The node returned last goes out first.
    instance = instances_.back();
    instances_.pop_back();
  }
  return instance.SetActive(true);
}

void ObjectPool::ReturnObject(Engine::Node instance) {
  // A node listed twice as idle could be handed to two takers at once.
  if (!instance || std::ranges::find(instances_, instance) != instances_.end()) return;
  // A move still running would carry the instance off when it is next taken.
  Engine::Tween::Cancel(instance);
  instance.SetActive(false);
  instances_.push_back(instance);
}

void ObjectPool::Reset() {
  // Nodes destroyed elsewhere test as false and are dropped before the loop touches them.
  std::erase_if(made_, [](const Engine::Node& instance) { return !instance; });
  for (const Engine::Node& instance : made_) {
    if (instance.IsActiveSelf()) ReturnObject(instance);
  }
}

void AutoKillPooled::OnUpdate() {
  accTime_ += Engine::Time::Delta();
  if (accTime_ < time) return;
  if (const auto pooled = Object().Get<PooledObject>(); pooled && pooled->pool) pooled->pool->ReturnObject(Object());
}

}  // namespace Tessaro::Core
