/*
 * Times the candy board's frames through its heaviest combo. It loads the game scene on one chosen
 * level, waits for play to begin, then five times plants two colour bombs, swaps them and times
 * the frames that follow. The times go to Report as one list, and the home scene is loaded at the
 * end.
 */
#include <fmt/format.h>

#include <chrono>

#include "Bench.h"
#include "engine/assets/Packages.h"
#include "engine/core/Stage.h"
#include "games/candy/scenes/CandyScenes.h"

namespace Bench {
namespace {

using namespace Tessaro::Game;
using Tessaro::Game::Common::Piece;
using Tessaro::Game::Common::PieceKind;

constexpr double FRAME = 1.0 / 60;
/// A board of 9 by 9, the largest that the levels have.
constexpr int LEVEL = 11;

}  // namespace

void Candy(Engine::Runtime& runtime) {
  Engine::Packages::InstallAllLocally();
  Loader().lastSelectedLevel = LEVEL;
  Engine::Stage::Load(GAME_SCENE);
  Scenes::GameScene* game = nullptr;
  // Waits at most 600 frames, 10 seconds of game time, and looks the scene up again after each.
  for (int i = 0; i < 600 && !(game && game->phase == Scenes::Phase::Playing); ++i) {
    runtime.StepAndDraw(FRAME);
    game = Engine::Stage::FindFirst<Scenes::GameScene>().Get();
  }
  if (!game) return;

  std::vector<double> frames;
  const int before = game->board.gameState().score;
  for (int round = 0; round < 5; ++round) {
    // Two colour bombs side by side in the middle, swapped: the whole board goes, falls and refills.
    for (const int x : {4, 5}) {
      game->board.Put(x, 4, Piece{.pool = Common::Pools::COLOR_BOMB, .kind = PieceKind::ColorBomb});
      game->Placed(game->board.GetTile(x, 4), static_cast<float>(x), 4);
    }
    // Press on cell 4,4, move to 5,4 and let go, all before the round's first timed frame.
    game->board.HandleInput({.down = true, .hit = Common::Cell{4, 4}});
    game->board.HandleInput({.hit = Common::Cell{5, 4}});
    game->board.HandleInput({.up = true});
    // 240 frames are 4 seconds of game time, so the five rounds give Report 1200 times.
    for (int frame = 0; frame < 240; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      runtime.StepAndDraw(FRAME);
      frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  Report("a frame of the candy board through a combo of two colour bombs on 9 by 9 cells, and its cascades (1280x720)",
         frames);
  // A row of the same four-column table, with the last three cells empty.
  fmt::print("|   points of the five combos and their cascades: {} |||\n", game->board.gameState().score - before);
  Engine::Stage::Load("HomeScene");
  for (int i = 0; i < 60; ++i) runtime.StepAndDraw(FRAME);
}

}  // namespace Bench
