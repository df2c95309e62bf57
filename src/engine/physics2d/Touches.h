// Who touches whom. Comparing one step's touches with those of the step before gives the enter, stay and exit reports.
// Only the engine includes this.
#pragma once

#include <map>

#include "engine/physics2d/Collider2D.h"

namespace Engine {

struct Touch2D {
  Ref<Collider2D> a;
  Ref<Collider2D> b;
  bool trigger = false;
  Vec2 point;
  /// From `a` to `b`.
  Vec2 normal;
};

/// By the serial numbers of the two colliders, the lower first.
using Touches = std::map<std::pair<uint64_t, uint64_t>, Touch2D>;

void ReportTouches(const Touches& before, const Touches& now);

}  // namespace Engine
