#include <fmt/format.h>

#include "Bench.h"
#include "engine/assets/Packages.h"
#include "engine/core/Stage.h"
#include "engine/input/Input.h"
#include "engine/render3d/Draw3D.h"
#include "games/lavafloor/parkour/player/PlayerParkour.h"
#include "games/lavafloor/parkour/scenes/Levels.h"
#include "games/lavafloor/race/RaceManager.h"

namespace Bench {
namespace {

using namespace Vantor::Kelvaro::Modules::Games::LavaFloor;
using Engine::Input::Feed;
using Engine::Input::KeyEvent;

constexpr double FRAME = 1.0 / 60;
constexpr int SECONDS = 20;
constexpr const char* COURSES[] = {"LF_Lava1", "LF_Lava2", "LF_Lava3", "LF_Lava4", "LF_Lava5"};

/// Runs ahead and jumps in a steady beat, falling into the lava now and then, as a child does.
void Run(int frame) {
  if (frame == 0) Feed(KeyEvent{Engine::Key::Up, true});
  if (frame % 45 == 0) Feed(KeyEvent{Engine::Key::Jump, true});
  if (frame % 45 == 5) Feed(KeyEvent{Engine::Key::Jump, false});
}

/// Draws `seconds` of frames, as `input` plays, and reports them with what the busiest frame drew.
void Film(Engine::Runtime& runtime, const std::string& what, int seconds, const std::function<void(int)>& input) {
  std::vector<double> frames;
  Engine::Draw3D::Stats most;
  for (int frame = 0; frame < seconds * 60; ++frame) {
    input(frame);
    const auto start = std::chrono::steady_clock::now();
    runtime.StepAndDraw(FRAME);
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    const Engine::Draw3D::Stats drawn = Engine::Draw3D::LastFrame();
    if (drawn.drawCalls > most.drawCalls) most.drawCalls = drawn.drawCalls;
    if (drawn.triangles > most.triangles) most.triangles = drawn.triangles;
  }
  Feed(KeyEvent{Engine::Key::Up, false});
  Report(fmt::format("{} ({} triangles, {} draws at most; {} s at 1280x720)", what, most.triangles, most.drawCalls,
                     seconds),
         frames);
}

/// KELVARO_BENCH_SCENE=LF_Lava2 times that scene alone.
bool Chosen(const std::string& scene) {
  const char* only = std::getenv("KELVARO_BENCH_SCENE");
  return !only || scene == only;
}

void Settle(Engine::Runtime& runtime, double seconds) {
  for (int i = 0; i < seconds * 60; ++i) runtime.StepAndDraw(FRAME);
}

}  // namespace

void LavaFloor(Engine::Runtime& runtime) {
  Engine::Packages::InstallAllLocally();
  if (Chosen("LF_SplashScreen")) {
    Engine::Stage::Load("LF_SplashScreen");
    Settle(runtime, 1);
    Film(runtime, "a frame of the lava floor's opening scene", 10, [](int) {});
  }

  // Each course as a round: the countdown, then the child running and jumping among four bots.
  for (const char* course : COURSES) {
    if (!Chosen(course)) continue;
    Engine::Stage::Load(course);
    Settle(runtime, 1);
    Film(runtime, fmt::format("a frame of the race {}, countdown and running", course), 12, Run);
    if (PlayerManager::Instance) PlayerManager::Instance->DestroyAll();
    LavaGameManager::Reset();
  }

  for (const char* level : LEVEL_SCENES) {
    if (!Chosen(level)) continue;
    Engine::Stage::Load(level);
    for (int i = 0; i < 600 && !PlayerParkour::Instance; ++i) runtime.StepAndDraw(FRAME);
    // The player comes out of its portal.
    Settle(runtime, 2.5);
    Film(runtime, fmt::format("a frame of the parkour level {}, running and jumping", level), SECONDS, Run);
  }
}

}  // namespace Bench
