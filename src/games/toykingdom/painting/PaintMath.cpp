/*
 * Holds the easing curves, angle helpers and nearest-point searches behind the drawing routines.
 * Distances to lines come from a direct projection, while distances to curves come from searching
 * the points stored in a BezierCurve, coarsely first and then finely. The curve tests need each
 * pair of neighbouring points to share a curve that is already built, as DrawBezier arranges
 * before it calls them.
 */
#include "games/toykingdom/painting/PaintMath.h"

#include <numbers>

#include "engine/core/Log.h"
#include "games/toykingdom/painting/Drawing.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame::PaintMath {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Lerp itself does not limit `value`, so the easings that must stay between start and end go
// through here.
float Clamped(float start, float end, float value) { return Lerp(start, end, std::clamp(value, 0.0f, 1.0f)); }

}  // namespace

// Slow at both ends: a value of 0.25 yields 0.15625 of the way.
float Hermite(float start, float end, float value) { return Clamped(start, end, value * value * (3 - 2 * value)); }
float Sinerp(float start, float end, float value) { return Clamped(start, end, std::sin(value * PI * 0.5f)); }
float Coserp(float start, float end, float value) { return Clamped(start, end, 1 - std::cos(value * PI * 0.5f)); }

// Only the input is clamped, so the result swings past `end` before settling: at 0.5 it is about
// 1.05 of the way there, and at 1 exactly at `end`.
float Berp(float start, float end, float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  value = (std::sin(value * PI * (0.2f + 2.5f * value * value * value)) * std::pow(1 - value, 2.2f) + value) *
          (1 + 1.2f * (1 - value));
  return start + (end - start) * value;
}

float SmoothStep(float x, float min, float max) {
  x = std::clamp(x, min, max);
  // `min` must be less than `max`, or this divides by zero.
  const float t = (x - min) / (max - min);
  return 3 * t * t - 2 * t * t * t;
}

float Lerp(float start, float end, float value) { return (1 - value) * start + value * end; }

// Treats the line as endless, so the result may lie beyond either end. With ends that nearly
// coincide the direction is zero and the start is returned.
Vec3 NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
  const Vec3 way = lineEnd - lineStart;
  const Vec3 direction = glm::length(way) > 1e-5f ? glm::normalize(way) : Vec3(0);
  return lineStart + glm::dot(point - lineStart, direction) * direction;
}

Vec3 NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
  const Vec3 way = lineEnd - lineStart;
  const float length = glm::length(way);
  if (length <= 1e-5f) return lineStart;
  const Vec3 direction = way / length;
  return lineStart + std::clamp(glm::dot(point - lineStart, direction), 0.0f, length) * direction;
}

Vec2 NearestPointStrict(Vec2 lineStart, Vec2 lineEnd, Vec2 point) {
  // A segment of no length has no direction: its nearest point is its start, where a dot is drawn.
  if (lineEnd == lineStart) return lineStart;
  const Vec2 direction = Normalize(lineEnd - lineStart);
  const float t = glm::dot(point - lineStart, direction) / glm::dot(direction, direction);
  // `t` is a length along the segment, held between its ends. For (0, 0) to (10, 0) and the point
  // (13, 4), t is 13, is cut to 10, and the result is (10, 0).
  return lineStart + direction * std::clamp(t, 0.0f, glm::length(lineEnd - lineStart));
}

// The vector must not be zero, since its length is the divisor.
Vec2 Normalize(Vec2 point) { return point / glm::length(point); }

float Bounce(float x) { return std::abs(std::sin(6.28f * (x + 1) * (x + 1)) * (1 - x)); }

bool Approx(float value, float about, float range) { return std::abs(value - about) < range; }
// Compares squares, which spares a square root.
bool Approx(Vec3 value, Vec3 about, float range) { return glm::dot(value - about, value - about) < range * range; }

// Falls from about 0.94 in the middle to 0.33 at half the radius and below 0.003 at the full
// radius. `inRadius` must not be zero.
float GaussFalloff(float distance, float inRadius) {
  return std::clamp(std::pow(360.0f, -std::pow(distance / inRadius, 2.5f) - 0.01f), 0.0f, 1.0f);
}

// Turns the shorter way round between two angles in degrees. From 350 to 10 the difference is
// -340, so it adds 20 * value and passes 360 halfway; the result is not wrapped back.
float Clerp(float start, float end, float value) {
  const float difference = end - start;
  if (difference < -180) return start + ((360 - start) + end) * value;
  if (difference > 180) return start - ((360 - end) + start) * value;
  return start + difference * value;
}

Vec2 RotateVector(Vec2 vector, float degrees) {
  const float radians = degrees * 0.0174533f;
  return {vector.x * std::cos(radians) - vector.y * std::sin(radians),
          vector.x * std::sin(radians) + vector.y * std::cos(radians)};
}

Vec2 IntersectPoint(Vec2 start1, Vec2 start2, Vec2 dir1, Vec2 dir2) {
  if (dir1.x == dir2.x) return Vec2(0);
  const float m1 = dir1.y / dir1.x, m2 = dir2.y / dir2.x;
  // Parallel lines have no single crossing and yield (0, 0), which a caller cannot tell from a
  // crossing at the origin.
  if (m1 == m2) return Vec2(0);
  const float b1 = start1.y - start1.x * m1, b2 = start2.y - start2.x * m2;
  // Sets m1 * x + b1 equal to m2 * x + b2. For y = x and y = 4 - x that is 4 / 2, so they meet at
  // (2, 2).
  const float x = (b2 - b1) / (m1 - m2);
  return {x, b1 + m1 * x};
}

Vec2 ThreePointCircle(Vec2 a1, Vec2 a2, Vec2 a3) {
  const Vec2 half1 = (a2 - a1) / 2.0f, half2 = (a3 - a2) / 2.0f;
  // The centre is where the perpendicular bisectors of two chords meet: each starts at a chord's
  // middle and runs at a right angle to it.
  return IntersectPoint(a1 + half1, a2 + half2, RotateVector(half1, 90), RotateVector(half2, 90));
}

Vec2 CubicBezier(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec2 NearestPointOnBezier(Vec2 point, const BezierCurve& curve, float accuracy, bool refine) {
  float bestT = 0, bestDistance = std::numeric_limits<float>::max();
  Vec2 best = curve.Get(0);
  const auto consider = [&](float t) {
    const Vec2 candidate = curve.Get(t);
    const float distance = glm::dot(candidate - point, candidate - point);
    if (distance < bestDistance) std::tie(bestDistance, bestT, best) = std::tuple{distance, t, candidate};
  };
  for (float t = 0; t < 1; t += accuracy) consider(t);
  if (refine) {
    // Both limits come from the coarse pass's best, before the fine pass moves `bestT`. With an
    // accuracy of 0.01 it looks 0.01 to either side in steps of 0.001.
    const float to = std::min(1.0f, bestT + accuracy);
    for (float t = std::max(0.0f, bestT - accuracy); t <= to; t += accuracy / 10) consider(t);
  }
  return best;
}

Vec2 NearestPointOnCircle(Vec2 point, Vec2 center, float radius) { return center + Normalize(point - center) * radius; }

bool IsNearBezier(Vec2 point, const BezierPoint& point1, const BezierPoint& point2, float radius) {
  if (point1.curve2 != point2.curve1) {
    Log::Error("Curves Not The Same");
    return false;
  }
  const BezierCurve& curve = *point1.curve2;
  // The curve lies within its box, so a point farther outside than the radius cannot be near it,
  // and the search is skipped.
  if (point.x < curve.rect.min.x - radius || point.x > curve.rect.max.x + radius ||
      point.y < curve.rect.min.y - radius || point.y > curve.rect.max.y + radius) {
    return false;
  }
  // Ten coarse points decide whether the fine search is worth its cost. Chords adding up to 10
  // give an `aproxLength` of 40, so a point 12 or more from all of them is turned down.
  if (glm::distance(NearestPointOnBezier(point, curve, 0.1f, false), point) >= 3 * curve.aproxLength / 10) return false;
  const Vec2 nearest = NearestPointOnBezier(point, curve, 0.01f, true);
  return glm::dot(nearest - point, nearest - point) <= radius * radius;
}

// Stops at the first stretch that is near enough; fewer than two points have no stretch and give
// false.
bool IsNearBeziers(Vec2 point, const std::vector<BezierPoint>& points, float radius) {
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    if (IsNearBezier(point, points[i], points[i + 1], radius)) return true;
  }
  return false;
}

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame::PaintMath
