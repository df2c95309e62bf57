#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A picture in memory: RGBA bytes with straight alpha, top row first.
struct Pixels {
  Pixels() = default;
  /// All transparent.
  Pixels(int width, int height) : width(width), height(height), rgba(size_t{4} * width * height) {}

  /// Reads PNG or JPEG bytes; nothing if they are neither, or damaged.
  static std::optional<Pixels> Decode(std::string_view bytes);
  static std::optional<Pixels> Load(const std::filesystem::path& file);
  /// Without `alpha`, the file holds the colours alone, as they are, and reads back opaque.
  std::string EncodePng(bool alpha = true) const;

  Color At(int x, int y) const;
  void Set(int x, int y, Color color);

  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

}  // namespace Engine
