/*
 * Owns the app's running tweens and moves them on once a frame. The functions that make tweens add
 * a run to one list and return a handle, whose calls then set the run's fields. `Update` walks
 * that list, advances what is due, and removes runs that are over as its last step. Groups are
 * runs in the same list; their parts stay in it too, but `Update` leaves them to the group.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRun.h"

namespace Engine {
namespace {

/// In the order started.
std::vector<std::unique_ptr<TweenRun>> runs;

// Each run has its own allocation, so references and pointers to it hold while the list grows.
TweenRun& Start(TweenTarget target, float seconds) {
  return *runs.emplace_back(std::make_unique<TweenRun>(target, seconds));
}

TweenHandle Drive(TweenTarget target, ChannelBinding binding, ChannelValue to, float seconds, bool relative = false) {
  // An empty handle ignores every call chained to it, so callers need not check.
  if (!binding) return {};
  TweenRun& run = Start(target, seconds);
  // Tested at each use, since the component may be removed while the target lives on.
  run.read = [binding] { return binding ? binding.Read() : Vec4(); };
  run.write = [binding](const ChannelValue& value) {
    if (binding) binding.Write(value);
  };
  run.to = to;
  run.relative = relative;
  return TweenHandle(run);
}

// There is no property to read a start value from, so `from` is set right away.
TweenHandle Feed(TweenTarget target, ChannelValue from, ChannelValue to, float seconds,
                 std::function<void(const ChannelValue&)> write) {
  TweenRun& run = Start(target, seconds);
  run.from = from;
  run.to = to;
  run.write = std::move(write);
  return TweenHandle(run);
}

TweenHandle Group(TweenRun::Kind kind, const std::vector<TweenHandle>& handles) {
  std::vector<Ref<TweenRun>> parts;
  for (const TweenHandle& handle : handles) {
    // Tweens that have already ended are dropped, and so are the empty handles of those that never
    // started.
    if (handle) parts.push_back(TweenRun::Of(handle));
  }
  // The group lives as long as the first part's target. An empty one has no target to borrow and
  // gets an owner of its own.
  TweenRun& run = Start(parts.empty() ? TweenTarget(Owner::Forever()) : parts.front()->target, 0);
  // From here on `Update` passes over the parts, which would otherwise also run on their own.
  for (const Ref<TweenRun>& part : parts) part->isPart = true;
  run.kind = kind;
  run.parts = std::move(parts);
  return TweenHandle(run);
}

// Gathers the runs before the caller touches any of them. The pointers stay good because runs are
// removed only at the end of `Update`.
std::vector<TweenRun*> RunsOf(const TweenTarget& target) {
  std::vector<TweenRun*> found;
  if (!target.owner.IsAlive()) return found;
  for (const auto& run : runs) {
    // The second test lets a node find the tweens of its components. It does not work the other
    // way: a component finds only those started on itself.
    const bool matches = run->target.owner == target.owner || Owner(run->target.node) == target.owner;
    if (matches && !run->IsOver()) found.push_back(run.get());
  }
  return found;
}

}  // namespace

TweenHandle TweenHandle::Ease(Engine::Ease ease) const {
  return Ease([ease](float t) { return Eased(ease, t); });
}

TweenHandle TweenHandle::Ease(std::function<float(float)> curve) const {
  if (run_) run_->curve = std::move(curve);
  return *this;
}

TweenHandle TweenHandle::Delay(float seconds) const {
  if (run_) run_->delay = seconds;
  return *this;
}

TweenHandle TweenHandle::Loop(int times) const {
  if (run_) run_->passes = times;
  return *this;
}

TweenHandle TweenHandle::PingPong(int times) const {
  if (run_) run_->pingPong = true;
  // There and back are two passes, so 3 times makes 6. `FOREVER` arrives in `passes` as -2, not as
  // -1.
  return Loop(times * 2);
}

TweenHandle TweenHandle::Unscaled(bool unscaled) const {
  if (run_) run_->unscaled = unscaled;
  return *this;
}

TweenHandle TweenHandle::From(ChannelValue value) const {
  if (!run_ || !run_->target.owner.IsAlive()) return *this;
  run_->from = value;
  // Keeps the early write to the axes that the tween drives: with a target value of (2, 2),
  // `From(0)` sets x and y to 0 and leaves z alone.
  value.count = std::min(value.count, run_->to.count);
  if (run_->write) run_->write(value);
  return *this;
}

TweenHandle TweenHandle::OnStart(Action action) const {
  if (run_) run_->onStart = std::move(action);
  return *this;
}

TweenHandle TweenHandle::OnUpdate(Callback<float> callback) const {
  if (run_) run_->onUpdate = std::move(callback);
  return *this;
}

TweenHandle TweenHandle::OnComplete(Action action) const {
  if (run_) run_->onComplete = std::move(action);
  return *this;
}

void TweenHandle::Pause() const {
  if (run_) run_->paused = true;
}

void TweenHandle::Resume() const {
  if (run_) run_->paused = false;
}

void TweenHandle::Cancel() const {
  if (run_) run_->End();
}

TweenHandle::operator Wait() const {
  // The captured reference turns false when the run is removed, so a cancelled tween also lets the
  // routine go on.
  return Until([run = run_] { return !run || run->finished; });
}

TweenHandle Tween::To(Node node, Channel channel, ChannelValue to, float seconds) {
  return Drive(node, {node, channel}, to, seconds);
}

TweenHandle Tween::RotateBy(Node node, float degrees, float seconds) {
  return Drive(node, {node, Channel::Angle}, degrees, seconds, true);
}

TweenHandle Tween::RotateBy(Node node, Vec3 degrees, float seconds) {
  return Drive(node, {node, Channel::Rotation}, degrees, seconds, true);
}

TweenHandle Tween::Alpha(Ref<Component> component, float to, float seconds) {
  return Drive(component, {component, Channel::Alpha}, to, seconds);
}

TweenHandle Tween::Tint(Ref<Component> component, Color to, float seconds) {
  return Drive(component, {component, Channel::Color}, to, seconds);
}

TweenHandle Tween::Value(TweenTarget target, float from, float to, float seconds, std::function<void(float)> set) {
  return Feed(target, from, to, seconds, [set](const ChannelValue& value) { set(value.numbers.x); });
}

TweenHandle Tween::Value(TweenTarget target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set) {
  return Feed(target, from, to, seconds, [set](const ChannelValue& value) { set(Vec2(value.numbers)); });
}

TweenHandle Tween::Value(TweenTarget target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
  return Feed(target, from, to, seconds, [set](const ChannelValue& value) { set(Vec3(value.numbers)); });
}

TweenHandle Tween::Value(TweenTarget target, Color from, Color to, float seconds, std::function<void(Color)> set) {
  return Feed(target, from, to, seconds, [set](const ChannelValue& value) { set(value.AsColor()); });
}

TweenHandle Tween::Delay(TweenTarget target, float seconds, std::function<void()> action) {
  TweenRun& run = Start(target, seconds);
  // The action takes the place of the completion callback, so a later `OnComplete` on the handle
  // replaces it.
  if (action) run.onComplete = {target.owner, std::move(action)};
  return TweenHandle(run);
}

TweenHandle Tween::Sequence(const std::vector<TweenHandle>& parts) { return Group(TweenRun::Kind::Sequence, parts); }
TweenHandle Tween::Together(const std::vector<TweenHandle>& parts) { return Group(TweenRun::Kind::Together, parts); }

void Tween::Cancel(TweenTarget target) {
  for (TweenRun* run : RunsOf(target)) run->End();
}

void Tween::Pause(TweenTarget target) {
  for (TweenRun* run : RunsOf(target)) run->paused = true;
}

void Tween::Resume(TweenTarget target) {
  for (TweenRun* run : RunsOf(target)) run->paused = false;
}

bool Tween::IsTweening(TweenTarget target) {
  return std::ranges::any_of(RunsOf(target), [](const TweenRun* run) { return !run->finished; });
}

void Tween::CancelAll() {
  for (const auto& run : runs) {
    // Targets without a node belong to no scene, so their tweens end as well.
    if (const Node node = run->target.node; !node || node.GetScene() != Stage::OverlayScene()) run->End();
  }
}

void Tween::Update() {
  // Tweens that callbacks start are reached too, so that their start values show in this very frame.
  for (size_t i = 0; i < runs.size(); ++i) {
    // Callbacks may add runs and make the list move its storage. That is why the loop goes by
    // index; the run itself stays where it is.
    TweenRun& run = *runs[i];
    // Comes before the test for being over, so that a run whose owner has gone is not advanced
    // once more.
    if (!run.target.owner.IsAlive()) run.End();
    if (run.IsOver() || run.isPart) continue;
    // A node tells by itself whether it is running; for any other owner, the app's pause decides.
    if (run.target.node ? !run.target.node.IsRunning() : Time::IsAppPaused()) continue;
    const float step = run.unscaled ? Time::UnscaledDelta() : Time::Delta();
    try {
      // A run made in this frame advances by zero, because the frame's delta covers time before it
      // existed.
      run.Advance(run.bornInFrame == Time::FrameCount() ? 0 : step);
    } catch (...) {
      // A tween that throws ends alone, and the rest of the list still gets its step.
      ReportException(run.target.owner);
      run.End();
    }
  }
  // Done after the loop, since removing runs during it would shift the indexes.
  std::erase_if(runs, [](const auto& run) { return run->IsOver(); });
}

}  // namespace Engine
