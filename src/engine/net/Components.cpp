/*
 * Replicates an object's pose and an avatar's animation parameters. On the state authority, each
 * tick starts from the exact last pose and stores the result, while drawing blends the last two.
 * Other peers queue arriving poses with local times and draw from that queue, slightly late. The
 * animator sends triggers and restarts as growing counts, which each copy compares with what it
 * has already played.
 */
#include "engine/net/Components.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine::Net {

namespace {

// Degrees, by the shorter way round: from 350 to 10 the turn is 20, so halfway gives 360, not 180.
// The result is not wrapped.
float LerpAngle(float from, float to, float t) {
  const float turn = std::remainder(to - from, 360.0f);
  return from + turn * t;
}

}  // namespace

NetworkTransform::Pose NetworkTransform::Read() const { return {Object().Position(), Object().Rotation()}; }

// The hooks run at each drawn pose as well as at each tick, so they should be cheap and leave
// things as they were.
void NetworkTransform::Write(const Pose& pose) {
  beforeWrite();
  Object().SetPosition(pose.position).SetRotation(pose.rotation);
  afterWrite();
}

NetworkTransform::Pose NetworkTransform::FromState() const { return {position_.Get(), rotation_.Get()}; }

void NetworkTransform::Keep(const Pose& pose) {
  position_ = pose.position;
  rotation_ = pose.rotation;
  // What is drawn is what the others get, to the thousandth.
  current_ = FromState();
}

void NetworkTransform::Spawned() {
  heard_.clear();
  ticking_ = HasStateAuthority();
  if (ticking_) {
    Keep(Read());
    previous_ = current_;
  } else {
    Write(FromState());
    Hear();
  }
}

void NetworkTransform::Teleport(Vec3 position, std::optional<Vec3> rotation) {
  if (!HasStateAuthority()) return;
  Keep({position, rotation.value_or(Object().Rotation())});
  // With both ends equal, Render has nothing to blend across the jump. The raised count makes the
  // other peers drop their older poses.
  previous_ = current_;
  teleports_ = teleports_ + 1;
  Write(current_);
}

void NetworkTransform::TakeOver() {
  // Called from both BeforeTick and Render, whichever comes first once authority is gained; later
  // calls do nothing.
  if (ticking_) return;
  ticking_ = true;
  heard_.clear();
  previous_ = current_ = FromState();
}

void NetworkTransform::BeforeTick() {
  TakeOver();
  // Render left the object at a blended pose; without this, the tick would build on that instead
  // of the last tick's result.
  Write(current_);
}

void NetworkTransform::AfterTick() {
  previous_ = current_;
  Keep(Read());
}

void NetworkTransform::Hear() {
  const double now = Runner().LocalTime() + Runner().TickAlpha() * NetworkRunner::DeltaTime();
  // After a teleport the new pose stands alone in the queue, so Render shows it at once instead of
  // sliding to it.
  if (!heard_.empty() && heard_.back().teleports != teleports_) heard_.clear();
  heard_.push_back({now, FromState(), teleports_});
  while (heard_.size() > 2 && heard_[1].time < now - 2 * REMOTE_DELAY) heard_.pop_front();
}

void NetworkTransform::StateArrived() {
  if (!HasStateAuthority()) Hear();
}

void NetworkTransform::Render() {
  if (HasStateAuthority()) {
    TakeOver();
    const float t = std::clamp(Runner().TickAlpha(), 0.0f, 1.0f);
    Write({glm::mix(previous_.position, current_.position, t),
           {LerpAngle(previous_.rotation.x, current_.rotation.x, t),
            LerpAngle(previous_.rotation.y, current_.rotation.y, t),
            LerpAngle(previous_.rotation.z, current_.rotation.z, t)}});
    return;
  }
  if (heard_.empty()) return;
  const double at = Runner().LocalTime() + Runner().TickAlpha() * NetworkRunner::DeltaTime() - REMOTE_DELAY;
  size_t next = 0;
  while (next < heard_.size() && heard_[next].time <= at) ++next;
  // Nothing is extrapolated: before the first pose the oldest holds, after the last the newest.
  if (next == 0 || next == heard_.size()) {
    Write(next == 0 ? heard_.front().pose : heard_.back().pose);
    return;
  }
  const Heard& a = heard_[next - 1];
  const Heard& b = heard_[next];
  // With poses heard at 1.00 and 1.05 and `at` 1.02, t is 0.4.
  const float t = float((at - a.time) / std::max(1e-6, b.time - a.time));
  Write({glm::mix(a.pose.position, b.pose.position, t),
         {LerpAngle(a.pose.rotation.x, b.pose.rotation.x, t), LerpAngle(a.pose.rotation.y, b.pose.rotation.y, t),
          LerpAngle(a.pose.rotation.z, b.pose.rotation.z, t)}});
}

void NetworkAnimator::Spawned() {
  // Counts raised before this copy existed are taken as played, so a late joiner does not replay
  // them.
  swimsPlayed_ = swims_;
  dancesPlayed_ = dances_;
}

// A count that jumps from 3 to 5 between callbacks emits once, not twice.
void NetworkAnimator::Played(const NetInt& count, int32_t& played, Signal<std::string>& signal, const char* name) {
  if (count == played) return;
  played = count;
  signal.Emit(name);
}

NetFloat& NetworkAnimator::Float(std::string_view name) {
  if (name == "Speed") return speed_;
  if (name == "DanceIndex") return danceIndex_;
  throw std::invalid_argument(fmt::format("the animator has no float {}", name));
}

NetBool& NetworkAnimator::Bool(std::string_view name) {
  if (name == "Grounded") return grounded_;
  if (name == "Jump") return jump_;
  if (name == "FreeFall") return freeFall_;
  if (name == "Sit") return sit_;
  throw std::invalid_argument(fmt::format("the animator has no bool {}", name));
}

void NetworkAnimator::SetFloat(std::string_view name, float value) { Float(name) = value; }
// The cast only lets the getter share the name lookup; nothing is written.
float NetworkAnimator::GetFloat(std::string_view name) const { return const_cast<NetworkAnimator*>(this)->Float(name); }
void NetworkAnimator::SetBool(std::string_view name, bool value) { Bool(name) = value; }
bool NetworkAnimator::GetBool(std::string_view name) const { return const_cast<NetworkAnimator*>(this)->Bool(name); }

void NetworkAnimator::SetTrigger(std::string_view name) {
  if (name != "Swim") throw std::invalid_argument(fmt::format("the animator has no trigger {}", name));
  // A count, unlike a flag, needs no reset, and a repeat still shows as a change.
  swims_ = swims_ + 1;
}

void NetworkAnimator::RestartState(std::string_view name) {
  if (name != "Dances") throw std::invalid_argument(fmt::format("the animator has no state {}", name));
  dances_ = dances_ + 1;
}

}  // namespace Engine::Net
