// Vectors, rectangles, colours and the small formulas that games keep needing.
// Space is left-handed: x right, y up, and a camera looks along +z. Angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
/// A rotation. `Node` takes one where angles would lose their way, as in a skeleton's joints.
using Quat = glm::quat;

inline constexpr float PI = 3.14159265358979f;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The value a fraction `t` of the way from `a` to `b`; `t` is held to 0..1.
template <class T>
T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * Clamp01(t);
}

/// Where `value` lies between `a` and `b`, held to 0..1.
inline float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

/// Wraps `value` into 0..length, also when it is negative.
inline float Wrap(float value, float length) { return value - std::floor(value / length) * length; }

/// One step of at most `maxStep` from `from` to `to`, for numbers and vectors.
template <class T>
T MoveTowards(const T& from, const T& to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// Like `glm::normalize`, but a zero vector stays zero.
template <class T>
T Normalized(const T& vector) {
  const float length = glm::length(vector);
  return length > 1e-6f ? vector / length : T{};
}

struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  /// The point at the given fractions of the width and height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// Widths of the four edges of a box: a padding, a margin or a nine-slice border.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float width) { return {width, width, width, width}; }
  bool operator==(const Insets&) const = default;
};

/// An upright box, in some space.
struct Bounds {
  Vec3 min{INFINITY};
  Vec3 max{-INFINITY};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
  void Add(Vec3 point) { min = glm::min(min, point), max = glm::max(max, point); }
  bool Contains(Vec3 point) const {
    return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
  }
  void Add(const Bounds& other);
  /// The box around this one, moved by `matrix`.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

/// A colour with straight (not premultiplied) alpha; every channel runs from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  /// Reads RRGGBB or RRGGBBAA, with or without "#".
  static std::optional<Color> Parse(std::string_view text);
  /// RRGGBB in upper case.
  std::string ToHex() const;
  /// The same colour in light's own values, as the screen's (sRGB) values are turned back into them; alpha is kept.
  Color Linear() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

}  // namespace Engine
