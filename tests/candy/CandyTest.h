// Boards for the candy tests, drawn as rows of cells: "r" a red candy (b g o p r y), "rH" "rV" "rW" a striped or
// wrapped one, "*" a colour bomb, "M" "C" "U" the blocks, "c" "w" the fruits, "#" a hole, "." a random candy, and a
// suffix "+h" "+i" "+s" "+S" for honey, ice, syrup and double syrup under the piece.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "games/candy/board/Board.h"

namespace CandyTesting {

using namespace Tessaro::Game::Common;

// The letter's place in "bgopry" is the colour's number, so the string has to follow the order of
// CandyColor: "b" is 0 and "y" is 5. Pass one of the six letters, since find gives npos for
// another and the cast then names no colour.
inline CandyColor ColorOf(char letter) { return static_cast<CandyColor>(std::string("bgopry").find(letter)); }

// The suffix is read and cut off first, so that the tests below see the bare piece. One-sign
// tokens are matched before the length is looked at, and what remains is a plain candy: "rH+i"
// becomes "rH" with ice under it.
inline std::unique_ptr<LevelTile> CellOf(std::string token) {
  ElementType element = ElementType::None;
  if (const size_t plus = token.find('+'); plus != std::string::npos) {
    // Only the letter after the plus decides, and whatever is not h, i or s counts as double
    // syrup.
    const char e = token[plus + 1];
    element = e == 'h'   ? ElementType::Honey
              : e == 'i' ? ElementType::Ice
              : e == 's' ? ElementType::Syrup1
                         : ElementType::Syrup2;
    token.resize(plus);
  }
  std::unique_ptr<LevelTile> cell;
  if (token == ".") {
    auto candy = std::make_unique<CandyTile>();
    candy->type = CandyType::RandomCandy;
    cell = std::move(candy);
  } else if (token == "#") {
    cell = std::make_unique<HoleTile>();
  } else if (token == "M" || token == "C" || token == "U") {
    auto block = std::make_unique<SpecialBlockTile>();
    block->type = token == "M"   ? SpecialBlockType::Marshmallow
                  : token == "C" ? SpecialBlockType::Chocolate
                                 : SpecialBlockType::Unbreakable;
    cell = std::move(block);
  } else if (token == "c" || token == "w") {
    auto fruit = std::make_unique<CollectableTile>();
    fruit->type = token == "c" ? CollectableType::Cherry : CollectableType::Watermelon;
    cell = std::move(fruit);
  } else if (token == "*") {
    auto bomb = std::make_unique<SpecialCandyTile>();
    bomb->type = SpecialCandyType::ColorBomb;
    cell = std::move(bomb);
  } else if (token.size() == 2) {
    auto special = std::make_unique<SpecialCandyTile>();
    const int color = static_cast<int>(ColorOf(token[0]));
    // The special types are taken as three runs of six in colour order, horizontal, vertical and
    // wrapped: "gV" is 6 + 1 = 7 and "yW" is 12 + 5 = 17. A new type put among them would shift
    // these numbers.
    const int base = token[1] == 'H' ? 0 : token[1] == 'V' ? 6 : 12;
    special->type = static_cast<SpecialCandyType>(base + color);
    cell = std::move(special);
  } else {
    auto candy = std::make_unique<CandyTile>();
    candy->type = static_cast<CandyType>(ColorOf(token[0]));
    cell = std::move(candy);
  }
  cell->elementType = element;
  return cell;
}

// Cells are appended row by row from the top, so the one at x, y lands at y * width + x. The
// default colours leave out "p", and the goals and the limit's type keep the defaults of Level.
inline Level MakeLevel(const std::vector<std::string>& rows, std::string colors = "bgory", int limit = 20) {
  Level level;
  level.id = 1;
  level.limit = limit;
  for (const char c : colors) level.availableColors.push_back(ColorOf(c));
  for (const std::string& row : rows) {
    std::istringstream tokens(row);
    int width = 0;
    for (std::string token; tokens >> token; ++width) level.tiles.push_back(CellOf(token));
    // Each row overwrites the width, so the rows must be equally long.
    level.width = width;
    ++level.height;
  }
  for (const BoosterType booster : ALL_BOOSTERS) level.availableBoosters[booster] = true;
  return level;
}

// The setters run in order on the concrete G, so they can reach fields that Goal itself lacks.
// Without setters the goal keeps its defaults.
template <class G, class... Set>
std::unique_ptr<Goal> MakeGoal(Set... set) {
  auto goal = std::make_unique<G>();
  (set(*goal), ...);
  return goal;
}

inline GameConfiguration Scoring() {
  GameConfiguration config;
  config.defaultTileScore = 10;
  config.numExtraMoves = 5;
  config.numExtraTime = 15;
  return config;
}

/// Counts what the board tells a scene.
struct Recorder : BoardView {
  void Sound(std::string_view name) override { sounds.emplace_back(name); }
  void OpenPopup(std::string_view name) override { popups.emplace_back(name); }
  void CheckEndGame() override {
    ++endChecks;
    // An entry is added only while a board is set, so checks made before that count in endChecks
    // but not here.
    if (board) settledAtEndChecks.push_back(board->Settled());
  }
  void OpenWinPopup() override { ++winPopups; }
  void ConsumeBooster(BoosterType) override { ++consumed; }
  void DisableBoosterMode() override { ++disabled; }
  void Compliment(ComplimentType type) override { compliments.push_back(type); }
  void Returned(const Piece& piece) override {
    // Overlays are left out, so one that goes does not mark its cell in Cleared. The piece is
    // copied, which keeps its place as it was at this moment.
    if (piece.kind != PieceKind::Overlay) returned.push_back(piece);
  }
  void Placed(const Piece& piece, float, float) override {
    if (piece.IsSpecialCandy()) specials.push_back(piece);
  }
  /// The cells whose pieces went back to their pools, as "X", the others as ".".
  std::vector<std::string> Cleared(int width, int height) const {
    // Cells stand on the even columns with spaces between, so three cells take 5 characters, as in
    // "X . .". The width must be at least 1.
    std::vector<std::string> rows(height, std::string(width * 2 - 1, ' '));
    for (auto& row : rows) {
      for (int x = 0; x < width; ++x) row[x * 2] = '.';
    }
    // The places are not checked against the size, so pass the board's own. A cell returned twice
    // still shows one X.
    for (const Piece& piece : returned) rows[piece.y][piece.x * 2] = 'X';
    return rows;
  }
  int Count(std::string_view sound) const { return static_cast<int>(std::ranges::count(sounds, sound)); }

  std::vector<std::string> sounds, popups;
  std::vector<ComplimentType> compliments;
  std::vector<Piece> returned, specials;
  const Board* board = nullptr;
  std::vector<bool> settledAtEndChecks;
  int endChecks = 0, winPopups = 0, consumed = 0, disabled = 0;
};

/// The board drawn back as rows, in the same letters, without overlays.
inline std::vector<std::string> Rows(const Board& board) {
  std::vector<std::string> rows;
  for (int y = 0; y < board.height(); ++y) {
    std::string row;
    for (int x = 0; x < board.width(); ++x) {
      const Piece& p = board.GetTile(x, y);
      // "_" stands for a cell that is no hole and holds none of the kinds below; CellOf has no
      // such token.
      std::string token = board.IsHole(x, y) ? "#" : "_";
      // The letters follow the order used in ColorOf. One is looked up for each piece, but only
      // candies, striped and wrapped ones use it.
      const char letter = "bgopry"[static_cast<int>(p.color)];
      if (p.kind == PieceKind::Candy) token = std::string(1, letter);
      if (p.kind == PieceKind::Striped)
        token = std::string(1, letter) + (p.direction == StripeDirection::Horizontal ? "H" : "V");
      if (p.kind == PieceKind::Wrapped) token = std::string(1, letter) + "W";
      if (p.kind == PieceKind::ColorBomb) token = "*";
      if (p.kind == PieceKind::Block) token = std::string(1, "MCU"[static_cast<int>(p.block)]);
      if (p.kind == PieceKind::Collectable) token = p.collectable == CollectableType::Cherry ? "c" : "w";
      row += (x ? " " : "") + token;
    }
    rows.push_back(row);
  }
  return rows;
}

/// One drag from a cell onto another, as three frames of the pointer.
inline void Drag(Board& board, Cell from, Cell to) {
  board.HandleInput({.down = true, .hit = from});
  // With neither flag set the pointer is held and moved, and the release then follows on the same
  // cell.
  board.HandleInput({.hit = to});
  board.HandleInput({.up = true, .hit = to});
}

}  // namespace CandyTesting
