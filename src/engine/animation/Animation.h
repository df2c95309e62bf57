// What an `Animator` plays: clips of keyframes, and the transitions between them. Write one in a builder:
//
//   Animation{.clips = {{.name = "Idle", .loop = true, .flipbooks = {{"Body", {"Mine/Frog0", "Mine/Frog1"}, 4}}},
//                       {.name = "Jump",
//                        .tracks = {{"Body", Channel::Y, {{0, 0}, {0.2f, 1.5f, Ease::OutQuad}, {0.5f, 0}}}},
//                        .events = {{0.5f, "Landed"}}}},
//             .transitions = {{.to = "Jump", .trigger = "Jump"}, {.from = "Jump", .to = "Idle", .exitTime = 1}}}
//
// or as a JSON asset with the same members. There, channels, eases and comparisons go by name, a key is
// `[time, value, "Ease"]`, and a value is a number, a list of two or three, a truth value or "#RRGGBB".
#pragma once

#include "engine/tween/Channel.h"
#include "engine/tween/Ease.h"

namespace Engine {

struct Keyframe {
  float time = 0;
  ChannelValue value;
  /// Of the way from the key before. `Channel::Active` always steps.
  Ease ease = Ease::InOutSine;
};

struct AnimationTrack {
  /// From the animator's object; empty for that object itself.
  std::string path;
  Channel channel = Channel::Position;
  /// In order of time.
  std::vector<Keyframe> keys;
};

/// Shows sprites in turn on the object's image or sprite renderer.
struct Flipbook {
  std::string path;
  std::vector<std::string> sprites;
  float framesPerSecond = 12;
};

struct AnimationEvent {
  float time = 0;
  std::string name;
};

/// A clip is also a state of the animator. What other clips animate and this one does not goes back to how it was
/// built; a sprite stays.
struct AnimationClip {
  std::string name;
  /// Up to the last key, frame or event, if 0.
  float seconds = 0;
  bool loop = false;
  float speed = 1;
  std::vector<AnimationTrack> tracks;
  std::vector<Flipbook> flipbooks;
  std::vector<AnimationEvent> events;
};

/// A test of a parameter: `{"Grounded"}`, `{"Grounded", Is::False}`, `{"Speed", Is::Above, 0.1f}`.
enum class Is { True, False, Above, Below, Equal };
struct AnimationCondition {
  std::string parameter;
  Is is = Is::True;
  float value = 0;
};

/// Whether the condition holds of the parameter's value.
bool Holds(const AnimationCondition& condition, float value);

/// Taken when all that it names holds. The first in the list wins.
struct AnimationTransition {
  /// Any clip, if empty; but only a trigger leads from a clip to itself.
  std::string from;
  std::string to;
  /// Used up by the transition.
  std::string trigger;
  std::vector<AnimationCondition> when;
  /// How much of the clip must have played: 1 is all of it.
  float exitTime = 0;
  /// Seconds over which the old pose melts into the new clip.
  float blend = 0;
};

struct Animation {
  /// Reads a JSON asset. A missing or malformed one logs an error and gives no clips.
  static Animation Load(const std::string& key);

  /// The animator begins with the first.
  std::vector<AnimationClip> clips;
  std::vector<AnimationTransition> transitions;
};

}  // namespace Engine
