/*
 * Moves bodies about a level by spring, fan and portal, acting only on objects that carry the
 * matching receiver component. A spring pushes once after a delay, a fan pushes for as long as the
 * overlap lasts, and a portal moves the object to its partner. The two portals find each other
 * through their static instances, so both must have started before anything enters one.
 */
#include "games/runner/jump/pieces/Machines.h"

#include "engine/animation/Animator.h"
#include "engine/physics2d/Body2D.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Obstacles {
namespace {

int InstanceId(Node node) { return node.TrackingHandle().index; }

/// The body of a receiver, once for each object however many colliders that has.
Ref<Body2D> BodyToBlow(Collider2D& collider) {
  const Node node = collider.Object();
  // Each collider of an object raises its own events, so only the one that Get returns counts.
  // Otherwise a body with two colliders would get a force of 100 from a fan of 50.
  return node.Get<FanReceiver>() && node.Get<Collider2D>().Get() == &collider ? node.Get<Body2D>() : nullptr;
}

}  // namespace

void SpringReceiver::Impulse(Vec3 direction, float force) {
  if (const Ref<Body2D> body = Object().Get<Body2D>()) body->AddForce(Vec2(direction) * force);
}

void Spring::OnCollisionEnter(const Collision2D& collision) {
  Animator& animator = *Object().Get<Animator>();
  const Ref<SpringReceiver> receiver = collision.other->Object().Get<SpringReceiver>();
  // The flag covers the delay before the push and the animator state covers the spring's movement,
  // so a contact during either starts no second push.
  if (isPushing_ || animator.State() == "Spring" || !receiver) return;
  isPushing_ = true;
  animator.SetTrigger("Push");
  StartRoutine(Push(receiver));
}

Routine Spring::Push(Ref<SpringReceiver> receiver) {
  co_await Seconds(delay);
  PlayEffect("Spring", clip);
  // The receiver may be gone after the delay. Normalizing the up axis keeps the spring's scale out
  // of the force.
  if (receiver) receiver->Impulse(Normalized(Vec3(Object().WorldMatrix()[1])), force);
  isPushing_ = false;
}

void Fan::OnTriggerEnter(Collider2D& other) {
  if (BodyToBlow(other)) PlayEffect("Fan", clip);
}

void Fan::OnTriggerStay(Collider2D& other) {
  if (const Ref<Body2D> body = BodyToBlow(other)) body->AddForce(Normalized(Vec2(Object().WorldMatrix()[0])) * force);
}

void Portal::OnTriggerEnter(Collider2D& other) {
  const Node traveller = other.Object();
  if (itemID != 0 || !traveller.Get<PortalReceiver>()) return;
  itemID = InstanceId(traveller);
  // Both portals are marked before the move, so the enter event at the far side finds a mark and
  // does not send the traveller back. Each portal drops its own mark when that traveller leaves
  // it.
  SetOtherPortalItemID(itemID);
  traveller.SetWorldPosition(GetOtherPortalPosition());
  Other().onArrival.Emit();
}

void Portal::OnTriggerExit(Ref<Collider2D> other) {
  if (other && other->Object().Get<PortalReceiver>() && InstanceId(other->Object()) == itemID) itemID = 0;
}

Portal& PortalIN::Other() const { return *PortalOUT::Instance; }

}  // namespace Obstacles
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
