#include "engine/physics3d/Touches3D.h"

#include "engine/physics3d/Body3D.h"

namespace Engine {
namespace {

enum class Phase { Enter, Stay, Exit };

void Tell(Component& listener, Phase phase, bool trigger, const Collision3D& collision) {
  if (trigger) {
    auto* handler = dynamic_cast<TriggerHandler3D*>(&listener);
    if (!handler) return;
    if (phase == Phase::Enter) handler->OnTriggerEnter(*collision.other);
    if (phase == Phase::Stay) handler->OnTriggerStay(*collision.other);
    if (phase == Phase::Exit) handler->OnTriggerExit(collision.other);
  } else if (auto* handler = dynamic_cast<CollisionHandler3D*>(&listener)) {
    if (phase == Phase::Enter) handler->OnCollisionEnter(collision);
    if (phase == Phase::Stay) handler->OnCollisionStay(collision);
    if (phase == Phase::Exit) handler->OnCollisionExit(collision);
  }
}

void TellSide(Ref<Collider3D> self, Phase phase, bool trigger, const Collision3D& collision) {
  // A collider that was destroyed hears nothing more.
  if (!self) return;
  // Plain pointers will do: what a handler destroys keeps its memory until the frame ends, and is no longer live.
  std::vector<Component*> listeners = self->Object().Components();
  if (const Ref<Body3D> body = self->Body(); body && body->Object() != self->Object()) {
    const std::vector<Component*>& more = body->Object().Components();
    listeners.insert(listeners.end(), more.begin(), more.end());
  }
  for (Component* listener : listeners) {
    if (phase != Phase::Exit && !collision.other) return;
    if (listener->IsLive()) Guarded(listener, [&] { Tell(*listener, phase, trigger, collision); });
  }
}

void Report(const Touch3D& touch, Phase phase) {
  // An earlier handler of this step may have taken one of them away.
  if (phase != Phase::Exit && !(touch.a && touch.a->IsLive() && touch.b && touch.b->IsLive())) return;
  TellSide(touch.a, phase, touch.trigger, {touch.b, touch.point, -touch.normal});
  TellSide(touch.b, phase, touch.trigger, {touch.a, touch.point, touch.normal});
}

bool Holds(const Touches3D& touches, const Touches3D::value_type& entry) {
  const auto found = touches.find(entry.first);
  return found != touches.end() && found->second.trigger == entry.second.trigger;
}

}  // namespace

void ReportTouches(const Touches3D& before, const Touches3D& now) {
  // Exits first, so that feet which step from one floor to the next end up standing.
  for (const auto& entry : before) {
    if (!Holds(now, entry)) Report(entry.second, Phase::Exit);
  }
  for (const auto& entry : now) Report(entry.second, Holds(before, entry) ? Phase::Stay : Phase::Enter);
}

}  // namespace Engine
