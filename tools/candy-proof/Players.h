// Players of the candy levels, for proving them: a greedy one that judges each move it may make on a copy of the
// board drawing from its own random stream, so that it knows no refill to come, and a random one. Both play only
// exchanges that the input accepts, with no booster and no continue, and check the board after every move.
#pragma once

#include <cstdint>
#include <string>

#include "games/candy/board/Board.h"

namespace CandyProof {

using namespace Tessaro::Game::Common;

enum class Style { Greedy, Random };

struct Attempt {
  bool won = false;
  int stars = 0;
  int score = 0;
  int moves = 0;
  /// What went wrong with the board, if anything: empty for a sound attempt.
  std::string fault;
};

/// Plays one attempt of a level from its seed to its end, as the scene would end it.
Attempt Play(const Level& level, const GameConfiguration& config, uint64_t seed, Style style);

/// What is wrong with the board as it stands: pieces off their cells, pools that do not add up.
std::string CheckBoard(const Board& board);

/// Reads a level or the tuning from the content folder.
Level ReadLevel(const std::string& folder, int number);
GameConfiguration ReadConfiguration(const std::string& folder);

}  // namespace CandyProof
