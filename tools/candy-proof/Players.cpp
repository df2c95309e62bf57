/*
 * Plays a candy level from a seed to its end and reports the result together with any fault in the
 * board. Play loads a board, lets a Referee stand in as its view, and then alternates between
 * advancing time until the board settles and dragging one of the accepted moves. The greedy style
 * tries every move on a copy of the board and keeps the one that Judge values highest. CheckBoard
 * runs after each move and once more at the end, and the first fault found ends the attempt.
 */
#include "candy-proof/Players.h"

#include "games/candy/shell/Progress.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace CandyProof {
namespace {

/// The scene's end of a level, without its popups.
class Referee : public BoardView {
 public:
  explicit Referee(Board& board) : board_(board) {}

  // Decides the ending once: finished blocks later calls, so the outcome cannot change while
  // awards play. A win with award leaves over false until the board calls OpenWinPopup; a loss or
  // a plain win sets it here.
  void CheckEndGame() override {
    if (finished) return;
    const Ending ending = DecideEnding(board_);
    if (ending == Ending::None) return;
    board_.EndGame();
    finished = true;
    won = ending != Ending::Loss;
    ending == Ending::WinWithAward ? board_.AwardSpecialCandies() : void(over = true);
  }
  void OpenWinPopup() override { over = true; }

  bool finished = false;
  bool won = false;
  /// The win popup would be open now.
  bool over = false;

 private:
  Board& board_;
};

// Each cell is paired only with its right and upper-index neighbour, so an exchange is listed once
// and not again from its other side. A 3 by 3 board gives 12 pairs to ask about. The bounds are
// tested first, so AcceptsExchange gets only cells within the board.
std::vector<std::pair<Cell, Cell>> AcceptedMoves(const Board& board) {
  std::vector<std::pair<Cell, Cell>> moves;
  for (int y = 0; y < board.height(); ++y) {
    for (int x = 0; x < board.width(); ++x) {
      for (const Cell other : {Cell{x + 1, y}, Cell{x, y + 1}}) {
        if (other.x < board.width() && other.y < board.height() && board.AcceptsExchange({x, y}, other)) {
          moves.push_back({{x, y}, other});
        }
      }
    }
  }
  return moves;
}

// One exchange as a finger makes it: press on the first cell, slide to the second, release there.
// The order matters, as the slide needs a press before it.
void Drag(Board& board, Cell from, Cell to) {
  board.HandleInput({.down = true, .hit = from});
  board.HandleInput({.hit = to});
  board.HandleInput({.up = true, .hit = to});
}

int Chocolates(const Board& board) {
  int count = 0;
  for (int i = 0; i < board.width() * board.height(); ++i)
    count += board.TileAt(i).IsBlock(SpecialBlockType::Chocolate);
  return count;
}

// Sums how far each goal has come, from 0 to 1 apiece, so a level with three goals reaches 3 at
// most. A goal of a type not tested here adds nothing.
double Progress(const Board& board, int chocolatesAtStart) {
  const GameState& state = board.gameState();
  double total = 0;
  // Capped at 1, so that overshooting one goal cannot make up for another. A wanted amount of zero
  // or less counts as done and avoids a division by zero.
  const auto part = [](int have, int want) { return want <= 0 ? 1.0 : std::min(1.0, double(have) / want); };
  for (const auto& goal : board.level().goals) {
    if (const auto* g = dynamic_cast<const ReachScoreGoal*>(goal.get())) {
      total += part(state.score, g->score);
    } else if (const auto* g = dynamic_cast<const CollectCandyGoal*>(goal.get())) {
      total += part(state.collectedCandies.at(g->candyType), g->amount);
    } else if (const auto* g = dynamic_cast<const CollectElementGoal*>(goal.get())) {
      total += part(state.collectedElements.at(g->elementType), g->amount);
    } else if (const auto* g = dynamic_cast<const CollectSpecialBlockGoal*>(goal.get())) {
      total += part(state.collectedSpecialBlocks.at(g->specialBlockType), g->amount);
    } else if (const auto* g = dynamic_cast<const CollectCollectableGoal*>(goal.get())) {
      total += part(state.collectedCollectables.at(g->collectableType), g->amount);
    } else if (dynamic_cast<const DestroyAllChocolateGoal*>(goal.get())) {
      // With 8 chocolates at the start and 2 left this gives 1 - 2/8 = 0.75. The minimum of 1
      // matters for a start without any: part(0, 0) would be 1 and the goal would count as not
      // begun.
      total += state.destroyedAllChocolates ? 1.0 : 1.0 - part(Chocolates(board), std::max(chocolatesAtStart, 1));
    }
  }
  return total;
}

// The weights rank what matters: finished goals over everything, then progress, then special
// candies and score. Progress of 1.5, a score of 2000 and two special candies give 1500 + 20 + 30
// = 1550.
double Judge(const Board& board, int chocolatesAtStart) {
  double value = Progress(board, chocolatesAtStart) * 1000 + board.gameState().score * 0.01;
  if (board.GoalsComplete()) value += 1e6;
  for (int i = 0; i < board.width() * board.height(); ++i) value += board.TileAt(i).IsSpecialCandy() ? 15 : 0;
  return value;
}

}  // namespace

std::string CheckBoard(const Board& board) {
  std::array<int, Pools::COUNT> out{};
  for (int y = 0; y < board.height(); ++y) {
    for (int x = 0; x < board.width(); ++x) {
      const Piece& piece = board.GetTile(x, y);
      if (piece && (piece.x != x || piece.y != y)) {
        return fmt::format("the piece of ({}, {}) thinks it is at ({}, {})", x, y, piece.x, piece.y);
      }
      if (piece && board.IsHole(x, y)) return fmt::format("a piece stands in the hole at ({}, {})", x, y);
      if (piece) ++out[piece.pool];
      const ElementType element = board.ElementAt(x, y);
      // Relies on the element pools following HONEY in the order of ElementType: the element of
      // value 1 counts into HONEY itself, the next into the pool after it.
      if (element != ElementType::None) ++out[Pools::HONEY + static_cast<int>(element) - 1];
    }
  }
  for (int pool = 0; pool < Pools::COUNT; ++pool) {
    if (board.Idle(pool) < 0 || board.Outstanding(pool) != out[pool]) {
      return fmt::format("pool {} has {} out but {} on the board", pool, board.Outstanding(pool), out[pool]);
    }
  }
  return "";
}

Attempt Play(const Level& level, const GameConfiguration& config, uint64_t seed, Style style) {
  Board board;
  Referee referee(board);
  board.Load(level, config, seed);
  board.SetView(&referee);
  // The player's choices come from a stream of their own, so that making them does not draw from
  // the board's. Seed 1 gives 7936.
  Stream mine(seed * 7919 + 17);
  Attempt attempt;
  // Copies the attempt as it stands, so a fault keeps the number of moves made, while won, score
  // and stars stay at their defaults.
  const auto fail = [&](std::string why) {
    attempt.fault = fmt::format("seed {}, move {}: {}", seed, attempt.moves, why);
    return attempt;
  };
  if (!board.MergedMatches().empty()) return fail("the start board holds a line");
  if (AcceptedMoves(board).empty()) return fail("the start board holds no usable move");
  const int chocolatesAtStart = Chocolates(board);
  board.StartGame();
  int regenerationsSeen = 0;
  bool regeneratedSinceMove = false;
  while (!referee.over) {
    if (board.now() > 3 * 3600) return fail("the level never ended");
    // A finished level is still advanced, without further moves, until the awards are over and the
    // referee sees the win popup open.
    if (!board.Settled() || referee.finished) {
      board.Advance(0.05);
      continue;
    }
    if (board.regenerations() != regenerationsSeen) {
      // A regeneration should leave a usable move, so a second one with no move played in between
      // is a fault.
      if (regeneratedSinceMove) return fail("the board regenerated twice running");
      regenerationsSeen = board.regenerations();
      regeneratedSinceMove = true;
    }
    const auto moves = AcceptedMoves(board);
    if (moves.empty()) {
      // Lets time pass so that the board can change by itself; the time limit at the top of the
      // loop ends a wait that brings nothing.
      board.Advance(0.25);
      continue;
    }
    // A time level spends three seconds thinking over each move.
    if (level.limitType == LimitType::Time) {
      board.Advance(3);
      // The clock may have run out while thinking, or the board may have stirred, and then the
      // moves listed above no longer hold.
      if (referee.finished || !board.Settled()) continue;
    }
    std::pair<Cell, Cell> chosen = moves[mine.Range(0, static_cast<int>(moves.size()))];
    if (style == Style::Greedy) {
      double best = -1;
      for (const auto& move : moves) {
        Board trial = board;
        // The copy would otherwise report to the referee too, and a trial that wins or loses would
        // end the real attempt.
        trial.SetView(nullptr);
        trial.Reseed(mine.Next());
        Drag(trial, move.first, move.second);
        trial.Settle();
        // The random part stays at about one score point's worth, 0.01, so it does little more
        // than split ties between equal moves.
        const double value = Judge(trial, chocolatesAtStart) + mine.Range(0, 100) * 1e-4;
        if (value > best) best = value, chosen = move;
      }
    }
    Drag(board, chosen.first, chosen.second);
    ++attempt.moves;
    regeneratedSinceMove = false;
    if (!board.Settle()) return fail("the board never settled");
    if (std::string wrong = CheckBoard(board); !wrong.empty()) return fail(wrong);
  }
  // Awards may have changed the board since the check after the last move.
  if (std::string wrong = CheckBoard(board); !wrong.empty()) return fail(wrong);
  attempt.won = referee.won;
  attempt.score = board.gameState().score;
  attempt.stars = Progress::Stars(level, attempt.score);
  return attempt;
}

Level ReadLevel(const std::string& folder, int number) {
  std::ifstream file(fmt::format("{}/Levels/{}.json", folder, number));
  std::stringstream text;
  // A file that cannot be opened leaves the text empty, and it is then up to the parser to refuse
  // it.
  text << file.rdbuf();
  std::string failure;
  auto level = FileUtils::ParseJson<Level>(text.str(), &failure);
  if (!level) throw std::runtime_error(fmt::format("level {}: {}", number, failure));
  // Moved, since returning the dereferenced value would copy it.
  return std::move(*level);
}

GameConfiguration ReadConfiguration(const std::string& folder) {
  std::ifstream file(folder + "/game_configuration.json");
  std::stringstream text;
  text << file.rdbuf();
  std::string failure;
  auto config = FileUtils::ParseJson<GameConfiguration>(text.str(), &failure);
  if (!config) throw std::runtime_error("game_configuration: " + failure);
  return std::move(*config);
}

}  // namespace CandyProof
