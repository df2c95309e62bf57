/*
 * Converts colours between hex text, screen values and linear light, and grows and moves boxes,
 * where an empty box has no effect.
 */
#include "engine/core/Math.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so stopping short of the end
  // means bad text.
  if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
  // FF000080 gives the colour FF0000 and the alpha 128 / 255, about 0.5.
  return text.size() == 6 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.0f);
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

Color Color::Linear() const {
  const auto linear = [](float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
  };
  return {linear(r), linear(g), linear(b), a};
}

void Bounds::Add(const Bounds& other) {
  // An empty box runs from +infinity to -infinity; adding those two corners as points would
  // stretch this box over all space.
  if (other.IsEmpty()) return;
  Add(other.min);
  Add(other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return *this;
  // The centre moves, and the half size grows by the absolute axes (Arvo's method).
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5f;
  Vec3 extent(0);
  for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - extent, center + extent};
}

}  // namespace Engine
