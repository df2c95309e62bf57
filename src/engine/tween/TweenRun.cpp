/*
 * Moves a tween, or a tree of them, forward by time steps. Advance waits out the delay, lets Begin
 * take the start and end values, then hands the step to AdvanceSingle or AdvanceParts. Both answer
 * the time left over once finished, and nothing while still running; a sequence feeds that
 * leftover to its next part. Callbacks may end the tween in mid-step, hence the repeated IsOver
 * checks.
 */
#include "engine/tween/TweenRun.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

/// Keeps rounding from pushing an end that is exactly due into the next frame.
constexpr double TOLERANCE = 1e-5;

}  // namespace

TweenRun::TweenRun(TweenTarget target, float seconds)
    : target(target), seconds(std::max(seconds, 0.0f)), bornInFrame(Time::FrameCount()) {}

void TweenRun::End() {
  if (IsOver()) return;
  Retire();
  for (const Ref<TweenRun>& part : parts) {
    if (part) part->End();
  }
}

std::optional<double> TweenRun::Advance(double step) {
  if (!target.owner.IsAlive()) End();
  if (IsOver() || finished) return step;
  if (paused) return {};
  if (!begun_) {
    waited_ += step;
    if (waited_ + TOLERANCE < delay) return {};
    // With a delay of 0.5 and two steps of 0.3, the second step has 0.1 left to play.
    step = std::max(waited_ - delay, 0.0);
    begun_ = true;
    onStart();
    if (IsOver() || !target.owner.IsAlive()) return {};
    Begin();
  }

  const std::optional<double> left = kind == Kind::Single ? AdvanceSingle(step) : AdvanceParts(step);
  if (!left || IsOver()) return left;
  finished = true;
  if (!isPart) End();
  if (target.owner.IsAlive()) onComplete();
  return left;
}

// Runs after the delay, so the start value is the one read at that moment, not when the tween was
// made.
void TweenRun::Begin() {
  start_ = read ? read() : Vec4();
  if (from) start_ = from->Over(start_);
  end_ = relative ? start_ + to.numbers : to.Over(start_);
}

void TweenRun::Show(float fraction) {
  const float eased = curve ? curve(fraction) : fraction;
  ChannelValue value;
  // Start plus difference can miss the end by a rounding error, so 1 takes the end itself.
  value.numbers = eased == 1 ? end_ : start_ + (end_ - start_) * eased;
  value.count = to.count;
  if (write) write(value);
  if (!IsOver()) onUpdate(eased);
}

std::optional<double> TweenRun::AdvanceSingle(double step) {
  elapsed_ += step;
  const bool endless = passes < 0;
  if (!endless && elapsed_ + TOLERANCE >= seconds * passes) {
    if (bornInFrame == Time::FrameCount()) return {};
    Show(pingPong ? 0 : 1);
    return std::max(elapsed_ - seconds * passes, 0.0);
  }
  // A finite tween of no length has returned above; an endless one must not divide by zero.
  if (seconds == 0) {
    Show(1);
  } else if (pingPong) {
    // There and back: 0.5, 1 and 1.5 passes show 0.5, 1 and 0.5.
    Show(1 - std::abs(std::fmod(elapsed_ / seconds, 2) - 1));
  } else {
    Show(std::fmod(elapsed_ / seconds, 1));
  }
  return {};
}

std::optional<double> TweenRun::AdvanceParts(double step) {
  while (!IsOver()) {
    double left = step;
    bool allFinished = true;
    for (const Ref<TweenRun>& part : parts) {
      if (!part) continue;
      const std::optional<double> partLeft = part->Advance(kind == Kind::Sequence ? left : step);
      if (!partLeft && kind == Kind::Sequence) return {};
      allFinished = allFinished && partLeft;
      // For parts played together the slowest decides: leftovers of 0.1 and 0.2 leave 0.1.
      left = std::min(left, partLeft.value_or(0));
    }
    if (!allFinished || bornInFrame == Time::FrameCount()) return {};
    if (++passesDone_ >= passes && passes >= 0) return left;
    RewindParts();
    if (left >= step) break;  // A pass that takes no time would loop for ever.
    step = left;
  }
  return {};
}

void TweenRun::RewindParts() {
  for (const Ref<TweenRun>& part : parts) {
    if (!part) continue;
    // With begun_ cleared, the next pass waits out the delay, calls onStart and reads the start
    // value again.
    part->finished = part->begun_ = false;
    part->waited_ = part->elapsed_ = part->passesDone_ = 0;
    part->RewindParts();
  }
}

}  // namespace Engine
