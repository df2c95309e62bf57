#include <fmt/format.h>

#include "Bench.h"
#include "engine/core/Stage.h"
#include "engine/input/Input.h"
#include "games/lavafloor/parkour/player/PlayerParkour.h"
#include "games/lavafloor/parkour/scenes/Levels.h"

namespace Bench {
namespace {

using namespace Vantor::Kelvaro::Modules::Games::LavaFloor;
using Engine::Input::Feed;
using Engine::Input::KeyEvent;

constexpr double FRAME = 1.0 / 60;
constexpr int SECONDS = 20;

/// Runs ahead and jumps in a steady beat, falling into the lava now and then, as a child does.
void Run(int frame) {
  if (frame == 0) Feed(KeyEvent{Engine::Key::Up, true});
  if (frame % 45 == 0) Feed(KeyEvent{Engine::Key::Jump, true});
  if (frame % 45 == 5) Feed(KeyEvent{Engine::Key::Jump, false});
}

}  // namespace

void Parkour(Engine::Runtime& runtime) {
  for (const char* level : LEVEL_SCENES) {
    Engine::Stage::Load(level);
    for (int i = 0; i < 600 && !PlayerParkour::Instance; ++i) runtime.StepAndDraw(FRAME);
    // The player comes out of its portal.
    for (int i = 0; i < 150; ++i) runtime.StepAndDraw(FRAME);
    std::vector<double> frames;
    for (int frame = 0; frame < SECONDS * 60; ++frame) {
      Run(frame);
      const auto start = std::chrono::steady_clock::now();
      runtime.StepAndDraw(FRAME);
      frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    Feed(KeyEvent{Engine::Key::Up, false});
    Report(fmt::format("a frame of the parkour level {}, {} s of running and jumping (1280x720)", level, SECONDS),
           frames);
  }
}

}  // namespace Bench
