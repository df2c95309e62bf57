#include "engine/core/Math.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
  return text.size() == 6 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.0f);
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace Engine
