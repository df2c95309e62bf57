// Timed sequences, written as coroutines and started with `Component::StartRoutine`:
//
//   Routine Toast::HideLater() {
//     co_await Seconds(VISIBLE_TIME);
//     co_await Tween::Move(Object(), hidePosition, SLIDE_TIME);
//     Destroy(Object());
//   }
//
// A routine may also await another routine. Take arguments by value, since the caller is gone after the first wait, and
// never make a capturing lambda a routine. GCC 12 destroys lambdas and aggregates that are written inside a `co_await`
// expression twice: there, capture only `this`, references and plain values, or build the thing on the line before.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

/// What a routine waits for.
class Wait {
 public:
  enum class Kind { Seconds, RealSeconds, FixedStep, Condition };

  Wait(Kind kind, double seconds) : kind_(kind), seconds_(seconds) {}
  explicit Wait(std::function<bool()> condition) : kind_(Kind::Condition), condition_(std::move(condition)) {}

 private:
  friend class Routine;
  friend struct RoutineRun;

  Kind kind_;
  double seconds_ = 0;
  std::function<bool()> condition_;
};

/// Waits on scaled time; at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
inline Wait NextFixedStep() { return {Wait::Kind::FixedStep, 0}; }
/// Asks `condition` now and then once a frame.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

struct RoutineRun;

/// A coroutine that has not begun. It does nothing until it is started or awaited.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  /// Suspends until the wait is over.
  struct Waiting {
    bool over;
    bool await_ready() const noexcept { return over; }
    void await_suspend(Coroutine) const noexcept {}
    void await_resume() const noexcept {}
  };

  /// Suspends until an inner routine has ended, and passes its exception on.
  struct Calling {
    Coroutine inner;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine) const noexcept {}
    void await_resume() const;
  };

  struct promise_type {
    RoutineRun* run = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    Waiting await_transform(const Wait& wait);
    Calling await_transform(const Routine& inner);
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

 private:
  friend struct RoutineRun;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

/// A routine that was started. It tests false once that has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RoutineRun> run) : run_(run) {}

  explicit operator bool() const { return static_cast<bool>(run_); }
  /// Harmless when the routine has ended already.
  void Stop() const;
  /// Lets another routine await this one's end.
  operator Wait() const;

 private:
  Ref<RoutineRun> run_;
};

}  // namespace Engine
