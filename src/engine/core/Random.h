// The one source of chance. With the same seed, a run replays the same way.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace Engine::Random {

void Seed(uint64_t seed);
/// Where a seed was given, starts the source again from that seed and `key`, so that what follows (a round, a level)
/// plays the same whatever drew on chance before it; without a seed, does nothing.
void Reseed(std::string_view key);

/// From 0 up to, but not including, 1.
float Value();
float Range(float min, float max);
/// From `min` up to, but not including, `max`; `min` when that leaves nothing.
int Range(int min, int max);
Vec2 InsideUnitCircle();

/// One element of a list that is not empty.
template <class List>
auto& Pick(List& list) {
  return list.at(Range(0, static_cast<int>(list.size())));
}

template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

}  // namespace Engine::Random
