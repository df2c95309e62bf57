// Tweens carry a property from where it is to a value, over time:
//
//   Tween::Scale(panel, 1, 0.4f).From(0).Ease(Ease::OutBack).OnComplete({this, &Dialog::OnShown});
//   Tween::MoveAnchoredY(hand, 40, 0.5f).Ease(Ease::InOutSine).PingPong();
//   Tween::Value(this, 0, score, 1, [this](float value) { ShowScore(value); });
//   co_await Tween::Sequence(Tween::Alpha(star, 1, 0.2f), Tween::Delay(star, 1), Tween::Alpha(star, 0, 0.2f));
//
// A tween belongs to its target and ends, without completing, when that is destroyed. It goes on while the target is
// inactive, and stands still while the app is paused, unless the target is part of the overlay. It is linear and on
// scaled time unless asked otherwise, and reads its start value when it begins, after its delay. Several may drive one
// property; the later one writes last. One of zero length delivers its end value and completes on the next frame.
#pragma once

#include "engine/tween/Channel.h"
#include "engine/tween/Ease.h"

namespace Engine {

struct TweenRun;

/// A tween that was started. It tests false once that has ended, and every call on it is harmless then.
class TweenHandle {
 public:
  static constexpr int FOREVER = -1;

  TweenHandle() = default;
  explicit TweenHandle(Ref<TweenRun> run) : run_(run) {}
  explicit operator bool() const { return static_cast<bool>(run_); }

  TweenHandle Ease(Engine::Ease ease) const;
  /// A curve of one's own, from the fraction of the time to the fraction of the way.
  TweenHandle Ease(std::function<float(float)> curve) const;
  TweenHandle Delay(float seconds) const;
  /// Plays `times` times in all, each from the start.
  TweenHandle Loop(int times = FOREVER) const;
  /// Goes there and back `times` times, and so ends at the start. Not for sequences.
  TweenHandle PingPong(int times = FOREVER) const;
  TweenHandle Unscaled(bool unscaled = true) const;
  /// Starts from `value`, which is also written at once, so that it shows during a delay.
  TweenHandle From(ChannelValue value) const;

  /// When the delay is over.
  TweenHandle OnStart(Action action) const;
  /// After each write, with the eased fraction of the way.
  TweenHandle OnUpdate(Callback<float> callback) const;
  /// After the last write; never for a tween that was cancelled.
  TweenHandle OnComplete(Action action) const;

  void Pause() const;
  void Resume() const;
  /// Leaves the property where it is.
  void Cancel() const;

  /// Lets a routine await the tween's end, however that comes.
  operator Wait() const;

 private:
  friend struct TweenRun;

  Ref<TweenRun> run_;
};

/// Whom a tween belongs to: a node, a component (`this`, a reference or a `Ref`), or any other `Owner`.
struct TweenTarget {
  TweenTarget(Node node) : owner(node), node(node) {}
  TweenTarget(Owner owner) : owner(owner) {}
  template <std::convertible_to<Ref<Component>> T>
  // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): a TweenTarget is no Ref, so copies never come here.
  TweenTarget(T&& target) : owner(Ref<Component>(target)) {
    if (const Ref<Component> component = target) node = component->Object();
  }

  Owner owner;
  Node node;
};

namespace Tween {

/// Any channel. The functions below are short for this one.
TweenHandle To(Node node, Channel channel, ChannelValue to, float seconds);

/// In the parent's space.
inline TweenHandle Move(Node node, ChannelValue to, float seconds) { return To(node, Channel::Position, to, seconds); }
inline TweenHandle MoveX(Node node, float to, float seconds) { return To(node, Channel::X, to, seconds); }
inline TweenHandle MoveY(Node node, float to, float seconds) { return To(node, Channel::Y, to, seconds); }
inline TweenHandle MoveZ(Node node, float to, float seconds) { return To(node, Channel::Z, to, seconds); }

inline TweenHandle MoveWorld(Node node, ChannelValue to, float seconds) {
  return To(node, Channel::WorldPosition, to, seconds);
}
inline TweenHandle MoveWorldX(Node node, float to, float seconds) { return To(node, Channel::WorldX, to, seconds); }
inline TweenHandle MoveWorldY(Node node, float to, float seconds) { return To(node, Channel::WorldY, to, seconds); }

inline TweenHandle MoveAnchored(Node node, ChannelValue to, float seconds) {
  return To(node, Channel::AnchoredPosition, to, seconds);
}
inline TweenHandle MoveAnchoredX(Node node, float to, float seconds) {
  return To(node, Channel::AnchoredX, to, seconds);
}
inline TweenHandle MoveAnchoredY(Node node, float to, float seconds) {
  return To(node, Channel::AnchoredY, to, seconds);
}

inline TweenHandle Scale(Node node, ChannelValue to, float seconds) { return To(node, Channel::Scale, to, seconds); }
inline TweenHandle ScaleX(Node node, float to, float seconds) { return To(node, Channel::ScaleX, to, seconds); }
inline TweenHandle ScaleY(Node node, float to, float seconds) { return To(node, Channel::ScaleY, to, seconds); }
inline TweenHandle Size(Node node, ChannelValue to, float seconds) { return To(node, Channel::Size, to, seconds); }

/// A number is degrees about z, anticlockwise. Angles are not wrapped: from 350 to 10 is the long way round.
inline TweenHandle Rotate(Node node, float to, float seconds) { return To(node, Channel::Angle, to, seconds); }
inline TweenHandle Rotate(Node node, Vec3 to, float seconds) { return To(node, Channel::Rotation, to, seconds); }
TweenHandle RotateBy(Node node, float degrees, float seconds);
TweenHandle RotateBy(Node node, Vec3 degrees, float seconds);

/// Of a canvas group, a graphic or a sprite renderer. For a node, the first of those that it has, or a new group.
inline TweenHandle Alpha(Node node, float to, float seconds) { return To(node, Channel::Alpha, to, seconds); }
TweenHandle Alpha(Ref<Component> component, float to, float seconds);
/// The `color` of a graphic or a sprite renderer, with its alpha.
inline TweenHandle Tint(Node node, Color to, float seconds) { return To(node, Channel::Color, to, seconds); }
TweenHandle Tint(Ref<Component> component, Color to, float seconds);

/// Hands `set` a value every frame, for as long as `target` lives.
TweenHandle Value(TweenTarget target, float from, float to, float seconds, std::function<void(float)> set);
TweenHandle Value(TweenTarget target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set);
TweenHandle Value(TweenTarget target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
TweenHandle Value(TweenTarget target, Color from, Color to, float seconds, std::function<void(Color)> set);

/// Calls `action` later, also if the target is inactive by then. Without one, it is a gap in a sequence.
TweenHandle Delay(TweenTarget target, float seconds, std::function<void()> action = {});

/// Plays tweens that were just made one after another, as one tween that belongs to the first one's target. Delay,
/// loop, pause or cancel the whole; the parts follow its clock.
TweenHandle Sequence(const std::vector<TweenHandle>& parts);
template <std::same_as<TweenHandle>... Rest>
TweenHandle Sequence(TweenHandle first, Rest... rest) {
  return Sequence(std::vector<TweenHandle>{first, rest...});
}
/// The same, side by side: it completes with the last of its parts.
TweenHandle Together(const std::vector<TweenHandle>& parts);
template <std::same_as<TweenHandle>... Rest>
TweenHandle Together(TweenHandle first, Rest... rest) {
  return Together(std::vector<TweenHandle>{first, rest...});
}

// For every tween of a target. A node stands for its components too, but not for its children.
void Cancel(TweenTarget target);
void Pause(TweenTarget target);
void Resume(TweenTarget target);
bool IsTweening(TweenTarget target);
/// Every tween of the app; an overlay keeps its own.
void CancelAll();

/// The runtime's step.
void Update();

}  // namespace Tween
}  // namespace Engine
