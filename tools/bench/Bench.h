// Benchmarks that need to be inside the app. Each is a function in a file of its own, listed in Main.cpp.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"

namespace Bench {

/// Times `work` that many times, and prints the median, the 99th percentile and the longest.
void Measure(const std::string& what, int repeats, const std::function<void()>& work);
/// Prints the same of times taken elsewhere, in milliseconds.
void Report(const std::string& what, std::vector<double> milliseconds);

void Sprites(Engine::Runtime& runtime);
void SaveProfile();
void VideoGrid(Engine::Runtime& runtime);
void Physics3D(Engine::Runtime& runtime);
void World3D(Engine::Runtime& runtime);
void Slither(Engine::Runtime& runtime);
void Session(Engine::Runtime& runtime);
void Painting(Engine::Runtime& runtime);
void LavaFloor(Engine::Runtime& runtime);
void Candy(Engine::Runtime& runtime);
void World(Engine::Runtime& runtime);

}  // namespace Bench
