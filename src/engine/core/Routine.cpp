/*
 * Runs started routines across frames. Each run keeps a stack of suspended coroutines and a single
 * wait, and a pass over the runs resumes those whose wait is over. Awaiting a `Wait` stores it in
 * the run and ends the resume loop; awaiting a `Routine` pushes its coroutine, which the same loop
 * then resumes. A run is over once it has retired, by finishing, being stopped or losing its
 * owner, and is freed at the end of a pass.
 */
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"

namespace Engine {

/// A started routine: the stack of coroutines that await each other, and what the innermost one waits for.
struct RoutineRun : Tracked {
  RoutineRun(Component& owner, Routine routine) : owner(owner), outermost(std::move(routine)) {
    Push(outermost.coroutine_);
  }

  bool IsOver() const { return !TrackingHandle().IsAlive(); }
  /// The coroutine is freed later, because it may be the one that is stopping itself.
  void Stop() { Retire(); }

  void Push(Routine::Coroutine coroutine) {
    coroutine.promise().run = this;
    stack.push_back(coroutine);
  }

  void Resume() {
    waiting = false;
    // A coroutine that suspends has either set `waiting`, which ends the loop, or pushed an inner
    // routine, which the next round resumes. A finished one is popped, and its caller goes on in
    // the same frame.
    while (!waiting && !IsOver()) {
      const Routine::Coroutine innermost = stack.back();
      innermost.resume();
      if (!innermost.done()) continue;
      stack.pop_back();
      if (!stack.empty()) continue;
      Stop();
      if (innermost.promise().failure) Guarded(owner, [&] { std::rethrow_exception(innermost.promise().failure); });
    }
  }

  /// Counts this frame's time off the wait, and says whether it is over.
  bool IsDue(bool fixedStep) {
    constexpr double TOLERANCE = 1e-5;
    if (fixedStep || wait.kind_ == Wait::Kind::FixedStep) return fixedStep && wait.kind_ == Wait::Kind::FixedStep;
    if (wait.kind_ == Wait::Kind::Condition) return wait.condition_();
    // The frame in which a wait began does not count: `Seconds(0.05)` begun in frame 10, at 0.02 a
    // frame, has 0.03 left in frame 11, 0.01 in frame 12 and is over in frame 13.
    if (waitingSince == Time::FrameCount()) return false;
    wait.seconds_ -= wait.kind_ == Wait::Kind::Seconds ? Time::Delta() : Time::UnscaledDelta();
    return wait.seconds_ <= TOLERANCE;
  }

  Ref<Component> owner;
  Routine outermost;
  std::vector<Routine::Coroutine> stack;
  Wait wait = NextFrame();
  int64_t waitingSince = 0;
  bool waiting = false;
};

namespace {

/// In the order started.
std::vector<std::unique_ptr<RoutineRun>> runs;

void ResumeDue(bool fixedStep) {
  // Routines started meanwhile lie beyond `count` and have already run up to their first wait.
  // Indexing survives growth of the vector.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    RoutineRun& run = *runs[i];
    if (!run.owner) run.Stop();
    if (run.IsOver() || !run.owner->Object().IsRunning()) continue;
    try {
      if (run.IsDue(fixedStep)) run.Resume();
    } catch (...) {
      ReportException(run.owner);
      run.Stop();
    }
  }
  std::erase_if(runs, [](const auto& run) { return run->IsOver(); });
}

Routine RunAfter(Wait wait, Action action) {
  co_await wait;
  action();
}

}  // namespace

Routine::Waiting Routine::promise_type::await_transform(const Wait& wait) {
  // A condition that already holds costs no suspension, unless the run was stopped: then the
  // coroutine must suspend, or it would run on.
  if (wait.condition_ && wait.condition_() && !run->IsOver()) return {true};
  run->wait = wait;
  run->waitingSince = Time::FrameCount();
  run->waiting = true;
  return {false};
}

Routine::Calling Routine::promise_type::await_transform(const Routine& inner) {
  run->Push(inner.coroutine_);
  return {inner.coroutine_};
}

void Routine::Calling::await_resume() const {
  if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

void RoutineHandle::Stop() const {
  if (run_) run_->Stop();
}

RoutineHandle::operator Wait() const {
  return Until([run = run_] { return !run; });
}

RoutineHandle Component::StartRoutine(Routine routine) {
  RoutineRun& run = *runs.emplace_back(std::make_unique<RoutineRun>(*this, std::move(routine)));
  const RoutineHandle handle(run);
  std::erase_if(routines_, [](const RoutineHandle& old) { return !old; });
  routines_.push_back(handle);
  // Runs up to the first wait, so the returned handle may already test false. The handle is listed
  // before this so that `StopRoutines`, called from inside the routine, reaches it.
  run.Resume();
  return handle;
}

RoutineHandle Component::After(Wait wait, std::function<void()> action) {
  return StartRoutine(RunAfter(std::move(wait), {this, std::move(action)}));
}

void Component::StopRoutines() {
  for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Frame::ResumeFixedStepRoutines() { ResumeDue(true); }
void Frame::ResumeRoutines() { ResumeDue(false); }

}  // namespace Engine
