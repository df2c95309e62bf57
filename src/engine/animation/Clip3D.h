// A clip of a 3D model's skeleton: keys of position, turn and scale for joints found by name, so that one clip moves
// every figure made on the same rig. Clips come with models (see `Model`); `Animator3D` plays them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct JointTrack {
  enum class Path { Position, Orientation, Scale };

  std::string joint;
  Path path = Path::Position;
  /// Holds each key until the next, rather than blending.
  bool step = false;
  std::vector<float> times;
  /// x, y, z (and w, for a turn) by key.
  std::vector<Vec4> values;

  /// The value at `time`, held at either end.
  Vec4 Sample(float time) const;
};

/// A moment of a clip that its animator announces, such as a footstep.
struct ClipEvent {
  float time = 0;
  std::string name;
  /// How loud or strong it is of itself: a heel strike, a tiptoe.
  float weight = 1;
};

struct Clip3D {
  std::string name;
  float seconds = 0;
  std::vector<JointTrack> tracks;
  std::vector<ClipEvent> events;
};

}  // namespace Engine
