/*
 * Plays the snake game with scripted keys and reports what its frames cost. Slither() loads the
 * scene with autoStart on, waits for the manager and the player, and films 60 seconds of drawn
 * frames, restarting after each death. It then steps 600 more frames without drawing, which sets
 * the simulation's cost apart from the renderer's. Steer feeds the keys in both parts, from the
 * frame number alone.
 */
#include <fmt/format.h>

#include "Bench.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Packages.h"
#include "engine/core/Stage.h"
#include "engine/input/Input.h"
#include "games/slither/arena/Food.h"
#include "games/slither/arena/Painting.h"
#include "games/slither/arena/Snake.h"
#include "games/slither/game/GameManager.h"

namespace Bench {
namespace {

using namespace Vantor::Kelvaro::Modules::Games::Slither;
using Engine::Input::Feed;
using Engine::Input::KeyEvent;

constexpr double FRAME = 1.0 / 60;
constexpr int SECONDS = 60;

/// Steers in wide curves, one way and then the other, and sprints now and then, as a child does.
void Steer(int frame) {
  // Each phase lasts 150 frames, or 2.5 seconds, and four make a round. Keys are fed only where a
  // phase begins and stay as they are until the next: at frame 300 phase 2 begins, Right goes
  // down, and Left and Up are released.
  const int phase = frame / 150 % 4;
  if (frame % 150 == 0) {
    Feed(KeyEvent{Engine::Key::Left, phase == 0});
    Feed(KeyEvent{Engine::Key::Right, phase == 2});
    Feed(KeyEvent{Engine::Key::Up, phase != 2});
  }
  // Jump is held for the first 60 of every 240 frames, one second in four.
  if (frame % 240 == 0) Feed(KeyEvent{Engine::Key::Jump, true});
  if (frame % 240 == 60) Feed(KeyEvent{Engine::Key::Jump, false});
}

}  // namespace

void Slither(Engine::Runtime& runtime) {
  Engine::Packages::InstallAllLocally();
  // Set before the scene loads, so that it already holds when the game starts, and cleared again
  // before the reports.
  GameManager::autoStart = true;
  Engine::Stage::Load(Vantor::Kelvaro::Scenes::SLITHER_GAME);
  for (int i = 0; i < 600 && !(GameManager::Instance && Snake::player); ++i) runtime.StepAndDraw(FRAME);

  std::vector<double> play, all;
  std::vector<int> snakes, food;
  int deaths = 0;
  for (int frame = 0; frame < SECONDS * 60; ++frame) {
    Steer(frame);
    // Read before the step, so the frame in which the snake dies still counts as play. Frames that
    // begin without a living player go into `all` alone.
    const bool playing = Snake::player && !Snake::player->dieing;
    const auto start = std::chrono::steady_clock::now();
    runtime.StepAndDraw(FRAME);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    all.push_back(ms);
    if (playing) play.push_back(ms);
    if (const auto renderer = Engine::Stage::FindFirst<SnakeRenderer>()) snakes.push_back(renderer->drawn);
    if (const auto renderer = Engine::Stage::FindFirst<FoodRenderer>()) food.push_back(renderer->drawn);
    // A player who dies plays again at once, as the restart button does.
    if (GameManager::Instance && UIController::Instance && UIController::Instance->gameOverCanvas.IsActive()) {
      // The restart is called after the frame's time was taken, so the call itself is in neither
      // series.
      ++deaths;
      GameManager::Instance->OnClickRestart();
    }
  }
  std::vector<double> simulation;
  for (int frame = 0; frame < 600; ++frame) {
    Steer(frame);
    const auto start = std::chrono::steady_clock::now();
    runtime.Step(FRAME);
    simulation.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  GameManager::autoStart = false;
  Report("a frame of the snake game, 60 s of play among 35 snakes (1280x720)", play);
  Report("the same, with the restarts after each death", all);
  Report("its frames' work without the drawing: snakes, food, overlaps, board", simulation);
  // Takes the counts by value, so sorting leaves the caller's list as it was. An even number of
  // counts gives the upper middle one: 1, 2, 3, 4 gives 3. No counts give 0.
  const auto median = [](std::vector<int> counts) {
    std::ranges::sort(counts);
    return counts.empty() ? 0 : counts[counts.size() / 2];
  };
  size_t segments = 0;
  for (const Snake* snake : Snake::Live()) segments += snake->pieces.size();
  fmt::print(
      "|   in view: {} snake pieces and {} food items (medians); in the arena at the end: {} snakes, {} segments, "
      "{} food; {} deaths |||\n",
      median(snakes), median(food), Snake::Live().size(), segments,
      FoodManager::instance ? FoodManager::instance->Items().size() : 0, deaths);
}

}  // namespace Bench
