// What lies behind a `TweenHandle`. Only the tweens include this.
#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

struct TweenRun : Tracked {
  enum class Kind { Single, Sequence, Together };

  TweenRun(TweenTarget target, float seconds);
  static Ref<TweenRun> Of(const TweenHandle& handle) { return handle.run_; }

  bool IsOver() const { return !TrackingHandle().IsAlive(); }
  /// Ends the tween and its parts. It is freed later, because it may be ending itself from a callback.
  void End();
  /// Moves on by `step` seconds. Answers the time left over if that finished the tween.
  std::optional<double> Advance(double step);

  TweenTarget target;
  Kind kind = Kind::Single;
  double seconds;
  int64_t bornInFrame;

  /// Either may be empty: a value tween has nothing to read, and a delay nothing to write.
  std::function<Vec4()> read;
  std::function<void(const ChannelValue&)> write;
  std::optional<ChannelValue> from;
  ChannelValue to;
  /// `to` counts from the start value.
  bool relative = false;

  /// Linear, if empty.
  std::function<float(float)> curve;
  double delay = 0;
  /// A way there and a way back are two.
  int passes = 1;
  bool pingPong = false;
  bool unscaled = false;
  bool paused = false;
  Action onStart;
  Callback<float> onUpdate;
  Action onComplete;

  std::vector<Ref<TweenRun>> parts;
  /// A part is moved by its whole, and outlives its own finish in case the whole loops.
  bool isPart = false;
  bool finished = false;

 private:
  void Begin();
  void Show(float fraction);
  void RewindParts();
  std::optional<double> AdvanceSingle(double step);
  std::optional<double> AdvanceParts(double step);

  double waited_ = 0;
  double elapsed_ = 0;
  int passesDone_ = 0;
  bool begun_ = false;
  Vec4 start_;
  Vec4 end_;
};

}  // namespace Engine
