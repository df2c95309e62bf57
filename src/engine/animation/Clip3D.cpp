/*
 * Reads a joint's track at a given time by finding the keys on both sides and blending them, along
 * the arc for turns.
 */
#include "engine/animation/Clip3D.h"

namespace Engine {

Vec4 JointTrack::Sample(float time) const {
  if (values.empty()) return {};
  if (times.size() < 2 || time <= times.front()) return values.front();
  if (time >= times.back()) return values.back();
  // The time is now strictly between the first and last key, so both indices are in range.
  const size_t next = std::upper_bound(times.begin(), times.end(), time) - times.begin();
  const size_t before = next - 1;
  if (step) return values[before];
  const float t = (time - times[before]) / std::max(times[next] - times[before], 1e-6f);
  if (path != Path::Orientation) return glm::mix(values[before], values[next], t);
  const Quat a(values[before].w, values[before].x, values[before].y, values[before].z);
  const Quat b(values[next].w, values[next].x, values[next].y, values[next].z);
  const Quat turn = glm::slerp(a, b, t);
  return {turn.x, turn.y, turn.z, turn.w};
}

}  // namespace Engine
