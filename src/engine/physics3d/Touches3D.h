// Who touches whom. Comparing one step's touches with those of the step before gives the enter, stay and exit reports.
// Only the engine includes this.
#pragma once

#include <map>

#include "engine/physics3d/Collider3D.h"

namespace Engine {

struct Touch3D {
  Ref<Collider3D> a;
  Ref<Collider3D> b;
  bool trigger = false;
  Vec3 point{0};
  /// From `a` to `b`.
  Vec3 normal{0};
};

/// By the serial numbers of the two colliders, the lower first.
using Touches3D = std::map<std::pair<uint64_t, uint64_t>, Touch3D>;

void ReportTouches(const Touches3D& before, const Touches3D& now);

}  // namespace Engine
