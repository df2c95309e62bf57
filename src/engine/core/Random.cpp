#include "engine/core/Random.h"

#include <random>

namespace Engine::Random {
namespace {

// The generator's output is the same everywhere; the standard distributions' is not, so they are not used.
std::mt19937_64 generator{std::random_device{}()};

}  // namespace

void Seed(uint64_t seed) { generator.seed(seed); }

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
