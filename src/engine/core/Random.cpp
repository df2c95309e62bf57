#include "engine/core/Random.h"

#include <optional>
#include <random>

namespace Engine::Random {
namespace {

// The generator's output is the same everywhere; the standard distributions' is not, so they are not used.
std::mt19937_64 generator{std::random_device{}()};
std::optional<uint64_t> given;

}  // namespace

void Seed(uint64_t seed) {
  given = seed;
  generator.seed(seed);
}

void Reseed(std::string_view key) {
  if (!given) return;
  // FNV-1a over the key, from the seed: the same everywhere, unlike the standard hash.
  uint64_t mixed = *given ^ 0xCBF29CE484222325ull;
  for (const char c : key) mixed = (mixed ^ static_cast<uint8_t>(c)) * 0x100000001B3ull;
  generator.seed(mixed);
}

float Value() { return (generator() >> 40) / static_cast<float>(1 << 24); }

float Range(float min, float max) { return min + (max - min) * Value(); }

int Range(int min, int max) {
  if (max <= min) return min;
  return static_cast<int>(min + static_cast<int64_t>(generator() % (int64_t{max} - min)));
}

Vec2 InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * PI);
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace Engine::Random
