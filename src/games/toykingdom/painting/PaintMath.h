/*
 * Declares stateless helpers for the paint tool: easing and blending of single floats, tolerance
 * tests, and 2D and 3D geometry on lines, circles and cubic curves. They take plain values or
 * const references and hand back a new value, so the inputs stay untouched.
 */
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {

// Declaring these two is enough here, since they are named just by reference; code that builds one
// needs the full definition.
struct BezierPoint;
struct BezierCurve;

/// The small maths of the paint tool's rasteriser.
namespace PaintMath {

float Hermite(float start, float end, float value);
float Sinerp(float start, float end, float value);
float Coserp(float start, float end, float value);
float Berp(float start, float end, float value);
float SmoothStep(float x, float min, float max);
/// Not held to the ends.
float Lerp(float start, float end, float value);
Vec3 NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point);
Vec3 NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point);
/// On a segment of no length, its start.
Vec2 NearestPointStrict(Vec2 lineStart, Vec2 lineEnd, Vec2 point);
Vec2 Normalize(Vec2 point);
float Bounce(float x);
bool Approx(float value, float about, float range);
bool Approx(Vec3 value, Vec3 about, float range);
float GaussFalloff(float distance, float inRadius);
float Clerp(float start, float end, float value);
Vec2 RotateVector(Vec2 vector, float degrees);
// Both starts come before both directions. All four share one type, so the compiler accepts them
// in a wrong order.
Vec2 IntersectPoint(Vec2 start1, Vec2 start2, Vec2 dir1, Vec2 dir2);
Vec2 ThreePointCircle(Vec2 a1, Vec2 a2, Vec2 a3);
Vec2 CubicBezier(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);
Vec2 NearestPointOnBezier(Vec2 point, const BezierCurve& curve, float accuracy, bool refine);
Vec2 NearestPointOnCircle(Vec2 point, Vec2 center, float radius);
bool IsNearBezier(Vec2 point, const BezierPoint& point1, const BezierPoint& point2, float radius);
bool IsNearBeziers(Vec2 point, const std::vector<BezierPoint>& points, float radius);

}  // namespace PaintMath
}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
