/*
 * Drives a candy board written as rows of text and checks what it matches, clears, drops and
 * counts. The fixture builds a level from the rows, loads the board with a chosen seed and
 * attaches a recorder, which notes what the board reports to its view. Tests then either call the
 * matching and gravity steps directly or send input, and move the board's clock by hand with
 * Advance or Settle. Results are read from the tiles, the game state and the recorder. A test that
 * changes the level after building it loads the board again before playing. The last test uses
 * boards of its own to check how a level's ending is decided.
 */
#include "CandyTest.h"
#include "games/candy/shell/Progress.h"

namespace CandyTesting {
namespace {

class BoardTest : public ::testing::Test {
 protected:
  // In the rows a small letter is a candy's colour, and H, V or W after it makes it striped or
  // wrapped. "*" is a colour bomb, "c" a cherry, "#" a hole and "." a cell the board fills itself.
  // M, C and U are marshmallow, chocolate and unbreakable blocks; "+i" adds ice and "+S" double
  // syrup. Cells are addressed as column, then row, counted from the top left. The colours string
  // lists what new pieces may be.
  void Load(const std::vector<std::string>& rows, std::string colors = "bgory", int limit = 20) {
    level = MakeLevel(rows, colors, limit);
    board.Load(level, config, seed);
    board.SetView(&recorder);
  }
  std::vector<MatchType> Merged() {
    std::vector<MatchType> types;
    for (const Match& m : board.MergedMatches()) types.push_back(m.type);
    return types;
  }

  Level level;
  GameConfiguration config = Scoring();
  // Load reads this, so a test that wants another seed assigns it before calling Load.
  uint64_t seed = 5;
  Board board;
  Recorder recorder;
};

TEST_F(BoardTest, LinesAndShapesAreFoundAndMergedByPriority) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::vector<MatchType> merged;
    // Runs parallel to merged: the number of tiles in the match at the same index.
    std::vector<size_t> sizes;
  };
  using enum MatchType;
  // Sizes count a shared tile once. The L is a row of three and a column of three with one corner
  // in common, so 3 + 3 - 1 = 5. In the double T, both shapes use the whole middle column, so each
  // has 5 tiles although the figure has only 7. The bomb in "r r * r r r" leaves two reds on its
  // left, too few for a line, and three on its right.
  const std::vector<Case> cases = {
      {"a run of six is one line", {"r r r r r r", "g y g y g y"}, {Horizontal}, {6}},
      {"an L gives way to nothing but itself", {"r r r g", "r g y b", "r y b g", "g b g y"}, {LShaped}, {5}},
      {"a T of five", {"r r r g", "y r y b", "g r b g"}, {TShaped}, {5}},
      {"a plus keeps only its row", {"g r g", "r r r", "g r g"}, {Horizontal}, {3}},
      {"a colour bomb splits a row", {"r r * r r r", "g y g y g y"}, {Horizontal}, {3}},
      {"a bar with stems on both sides is two T shapes",
       {"g y r g y", "r r r r r", "y g r y g"},
       {TShaped, TShaped},
       {5, 5}},
      {"striped and wrapped candies match by colour", {"rH rW r", "g y g"}, {Horizontal}, {3}},
      {"a board two wide has no row", {"r r", "r g", "r y"}, {Vertical}, {3}},
  };
  for (const Case& c : cases) {
    Load(c.rows);
    const auto merged = board.MergedMatches();
    EXPECT_EQ(Merged(), c.merged) << c.what;
    // Bounded by the shorter list, so a wrong number of matches is reported by the comparison
    // above and does not index past the end here.
    for (size_t i = 0; i < std::min(merged.size(), c.sizes.size()); ++i)
      EXPECT_EQ(merged[i].tiles.size(), c.sizes[i]) << c.what;
  }
}

TEST_F(BoardTest, AShapeOnOneSideDropsAnUnrelatedLOnTheOther) {
  // The blue L is dropped; its row and column share nothing with the T and stay.
  Load({"r r r g b b b", "y r y g b y g", "g r g y b g y"});
  // The order is part of the expectation: the shape comes first, then the row, then the column.
  EXPECT_EQ(Merged(), (std::vector{MatchType::TShaped, MatchType::Horizontal, MatchType::Vertical}));
}

TEST_F(BoardTest, ANewPieceNeverCompletesALineWithTheTwoCellsLeftOrAbove) {
  for (seed = 1; seed <= 40; ++seed) {
    Load({"g g r r", "b y g r", "y b b ."}, "br");
    const Piece& made = board.GetTile(3, 2);
    EXPECT_TRUE(made.kind == PieceKind::Candy) << seed;
    // Blue is ruled out by the row and red by the column; with nothing left, any colour of the level will do.
    EXPECT_TRUE(made.color == CandyColor::Blue || made.color == CandyColor::Red);
  }
  int blue = 0;
  for (seed = 1; seed <= 40; ++seed) {
    // With yellow added one colour is left that completes nothing, so the result must be yellow
    // for each seed and not merely often.
    Load({"g g r r", "b y g r", "y b b ."}, "bry");
    EXPECT_EQ(board.GetTile(3, 2).color, CandyColor::Yellow);
  }
  for (seed = 1; seed <= 40; ++seed) {
    Load({"b b ."}, "by");
    // Adds 1 for each blue piece. An even choice between the two colours would have only one
    // chance in 2^40 of missing blue in all forty runs, so a total of 0 shows that blue is ruled
    // out.
    blue += board.GetTile(2, 0).color == CandyColor::Blue;
  }
  EXPECT_EQ(blue, 0);
}

TEST_F(BoardTest, TheDraggedPieceCellTakesTheSpecialOfItsLine) {
  // The dragged yellow goes right into a row of five; the separate column of three explodes too.
  Load({"y y g y y g o", "b o y b o g o", "g b o g b y o"});
  Drag(board, {2, 1}, {2, 0});
  ASSERT_TRUE(board.currentlySwapping());
  // Enough time for the exchange to finish and its lines to explode, but read before the board
  // refills.
  board.Advance(0.25);
  // The bomb stands at (2, 0), where the dragged yellow landed, and not at an end of the row. The
  // same cell still counts as cleared below, since the yellow was removed before the bomb took its
  // place.
  EXPECT_EQ(board.GetTile(2, 0).kind, PieceKind::ColorBomb);
  EXPECT_EQ(recorder.Cleared(7, 3), (std::vector<std::string>{"X X X X X . X", ". . . . . . X", ". . . . . . X"}));
  EXPECT_EQ(board.currentLimit(), 19);
  EXPECT_EQ(board.gameState().collectedCandies.at(CandyColor::Yellow), 5);
}

TEST_F(BoardTest, OnlyTheFirstLineOfFourMakesASpecial) {
  // The T holds the dragged red and leaves a wrapped candy; the row of four below leaves nothing.
  Load({"g r y g y", "r b r r b", "y r b y g", "g r g b y", "b b b b g"});
  // After the exchange row 1 reads b r r r b, and column 1 is red from row 0 to row 3. The two
  // cross at (1, 1), where the dragged red now lies.
  Drag(board, {0, 1}, {1, 1});
  board.Advance(0.25);
  ASSERT_EQ(recorder.specials.size(), 1u);
  EXPECT_EQ(recorder.specials[0].kind, PieceKind::Wrapped);
  EXPECT_EQ(recorder.specials[0].color, CandyColor::Red);
  EXPECT_EQ(recorder.specials[0].x, 1);
  EXPECT_EQ(recorder.specials[0].y, 1);
  EXPECT_EQ(recorder.Cleared(5, 5)[4], "X X X X .");
}

TEST_F(BoardTest, ALineHoldingAStripedCandyClearsItsRowSparesTheBlocksAndWaitsLonger) {
  Load({"g y M y g b", "r rV r o b g", "y b g b o y", "# y o g y o"});
  ASSERT_TRUE(board.HandleMatches(false));
  // The column of the striped candy is gone, the hole's cell is passed over, and the marshmallow is untouched.
  EXPECT_EQ(recorder.Cleared(6, 4),
            (std::vector<std::string>{". X . . . .", "X X X . . .", ". X . . . .", ". X . . . ."}));
  // The marshmallow lies directly above the line's last red. A plain line would have broken it,
  // but one that sets off a special candy spares its neighbours.
  EXPECT_TRUE(board.GetTile(2, 0).IsBlock());
  // Since at() throws for a missing key, the counter has to exist with 0 before anything is
  // collected.
  EXPECT_EQ(board.gameState().collectedSpecialBlocks.at(SpecialBlockType::Marshmallow), 0);
  // The refill must come between 0.45 and 0.55 seconds after the explosion. An empty cell converts
  // to false.
  board.Advance(0.45);
  EXPECT_FALSE(board.GetTile(0, 1));
  board.Advance(0.1);
  EXPECT_TRUE(board.GetTile(0, 1));
}

TEST_F(BoardTest, AWrappedCandyInACornerReachesOnlyItsFourCells) {
  Load({"rW r r g", "b g b y", "g y o b"});
  // Of the nine cells around and including the corner only four are on the board, and the reach
  // must stop at the edge. The third red goes as part of the line. Cleared cells read "_" because
  // gravity has not run.
  board.HandleMatches(false);
  EXPECT_EQ(Rows(board), (std::vector<std::string>{"_ _ _ g", "_ _ b y", "g y o b"}));
}

TEST_F(BoardTest, ADoubleSyrupTakesTwoExplosions) {
  Load({"r+S r r g", "b g b y", "g y o b"});
  board.HandleMatches(false);
  EXPECT_EQ(board.ElementAt(0, 0), ElementType::Syrup1);
  // HandleMatches alone does not refill, so the row is laid again by hand. The syrup belongs to
  // the cell and not to the piece, so it is still there under the new candy.
  board.Put(0, 0, {.kind = PieceKind::Wrapped, .color = CandyColor::Red});
  board.Put(1, 0, {.kind = PieceKind::Candy, .color = CandyColor::Red});
  board.Put(2, 0, {.kind = PieceKind::Candy, .color = CandyColor::Red});
  board.HandleMatches(false);
  EXPECT_EQ(board.ElementAt(0, 0), ElementType::None);
  // Each layer is counted under its own type as it comes off, so one double syrup ends up as one
  // of each.
  EXPECT_EQ(board.gameState().collectedElements.at(ElementType::Syrup2), 1);
  EXPECT_EQ(board.gameState().collectedElements.at(ElementType::Syrup1), 1);
}

TEST_F(BoardTest, ALineBreaksTheBlocksBesideItAndCountsAChainedBlockOnce) {
  Load({"g M y b", "r r r y", "b C o g", "y g b o"});
  board.HandleMatches(false);
  EXPECT_EQ(board.gameState().collectedSpecialBlocks.at(SpecialBlockType::Marshmallow), 1);
  EXPECT_EQ(board.gameState().collectedSpecialBlocks.at(SpecialBlockType::Chocolate), 1);
  // The only chocolate on the board was the one below the line, so breaking it also raises this
  // flag.
  EXPECT_TRUE(board.gameState().destroyedAllChocolates);

  Load({"g M y b", "rV r r y", "b g o g", "y g b o"});
  board.HandleMatches(false);
  Load({"g y b", "M y g", "rV r r", "b g o"});
  board.Put(0, 1, {.kind = PieceKind::Block, .block = SpecialBlockType::Marshmallow});
  // A line of three with a striped candy, whose column runs through the marshmallow.
  board.HandleMatches(false);
  // The marshmallow can be reached in two ways, as a neighbour of the line and through the striped
  // candy's column, but is counted once. Loading the board anew also started the counts again, or
  // the earlier marshmallows would be included.
  EXPECT_EQ(board.gameState().collectedSpecialBlocks.at(SpecialBlockType::Marshmallow), 1);
}

TEST_F(BoardTest, AChainThatTakesTheLastChocolateMeetsTheGoal) {
  Load({"C g y b", "rH r r y", "b g o g"});
  // The goal is added to a finished level, so the board is loaded once more to start with it.
  level.goals.push_back(std::make_unique<DestroyAllChocolateGoal>());
  board.Load(level, config, seed);
  // Leaves one chocolate on the board, at the far end of the row that the striped candy will
  // clear.
  board.Put(0, 0, {.kind = PieceKind::Candy, .color = CandyColor::Green});
  board.Put(3, 1, {.kind = PieceKind::Block, .block = SpecialBlockType::Chocolate});
  // The striped candy's row takes the chocolate; specials spare the neighbours, yet the goal must hear of it.
  board.HandleMatches(false);
  EXPECT_TRUE(board.gameState().destroyedAllChocolates);
  EXPECT_TRUE(board.GoalsComplete());
}

TEST_F(BoardTest, PiecesFallPastHolesAndStopAtBlocks) {
  Load({"r g . b", "g # M y", "r y g y", "y r o g", "b b o g"});
  // Pieces are followed by id, because a new piece could happen to have the same colour.
  const int red = board.GetTile(0, 0).id, over = board.GetTile(2, 0).id;
  board.Put(0, 2, {});
  board.Put(0, 3, {});
  board.Put(1, 2, {});
  board.Put(2, 3, {});
  board.Put(2, 4, {});
  // Calls the falling step itself, so the new positions can be read without moving the clock.
  board.ApplyGravityInternal();
  // Column 0 closes up in its order and gets two new pieces on top.
  EXPECT_EQ(board.GetTile(0, 2).id, red);
  // The piece keeps its own coordinates, and they have to move with it: two gaps below take it
  // from row 0 to row 2.
  EXPECT_EQ(board.GetTile(0, 2).y, 2);
  EXPECT_TRUE(board.GetTile(0, 0) && board.GetTile(0, 1));
  // The green above the hole falls through it.
  EXPECT_FALSE(board.GetTile(1, 1));
  EXPECT_EQ(board.GetTile(1, 2).color, CandyColor::Green);
  // Under the marshmallow the green falls to the bottom and nothing comes in; the piece above it stays.
  EXPECT_EQ(board.GetTile(2, 4).color, CandyColor::Green);
  EXPECT_FALSE(board.GetTile(2, 2) || board.GetTile(2, 3));
  EXPECT_EQ(board.GetTile(2, 0).id, over);
}

TEST_F(BoardTest, AFruitAtTheBottomIsCollectedAndTheColumnFallsAgain) {
  Load({"g y b g", "c r y b", "U b g y"});
  level.goals.push_back(MakeGoal<CollectCollectableGoal>([](auto& g) { g.amount = 1; }));
  board.Load(level, config, seed);
  board.SetView(&recorder);
  board.Put(1, 2, {});
  board.StartGame();
  board.Put(1, 2, {.kind = PieceKind::Candy, .color = CandyColor::Blue});
  // The cherry rests on the unbreakable block in the bottom row.
  board.Put(0, 2, {.kind = PieceKind::Block, .block = SpecialBlockType::Unbreakable});
  board.ApplyGravity();
  EXPECT_TRUE(board.Settle());
  EXPECT_EQ(board.gameState().collectedCollectables.at(CollectableType::Cherry), 1);
  // The cell the cherry left has been filled, which takes a second fall after the one that brought
  // about the collecting.
  EXPECT_TRUE(board.GetTile(0, 1));
  EXPECT_EQ(recorder.Count("Collectable"), 1);
  // Both falls belong to one cycle, so the end of the level is asked about once.
  EXPECT_EQ(recorder.endChecks, 1);
}

TEST_F(BoardTest, ChocolateSpreadsOnlyAfterAMoveThatBrokeNone) {
  Load({"C g y b g", "r b r r y", "b y o g b", "y g b o g"});
  board.StartGame();
  // The row of three beside the chocolate breaks it: nothing spreads at the end of that move.
  Drag(board, {1, 1}, {1, 0});
  // Two chocolates are set by hand, so the counts below start from a known number.
  board.Put(0, 0, {.kind = PieceKind::Block, .block = SpecialBlockType::Chocolate});
  board.Put(0, 1, {.kind = PieceKind::Block, .block = SpecialBlockType::Chocolate});
  ASSERT_TRUE(board.Settle());
  int chocolates = 0;
  for (int i = 0; i < 20; ++i) chocolates += board.TileAt(i).IsBlock(SpecialBlockType::Chocolate);
  EXPECT_EQ(chocolates, 2);
  board.ApplyGravity();
  ASSERT_TRUE(board.Settle());
  chocolates = 0;
  for (int i = 0; i < 20; ++i) chocolates += board.TileAt(i).IsBlock(SpecialBlockType::Chocolate);
  // One chocolate is added in a cycle, not one for each that could spread: 2 become 3 and not 4.
  EXPECT_EQ(chocolates, 3);
}

TEST_F(BoardTest, ChocolateThatEatsAFruitOwesItAgain) {
  // The cherry is the only thing the chocolate can eat, since everything else on the board is a
  // block.
  Load({"C c M", "M M M"});
  level.goals.push_back(MakeGoal<CollectCollectableGoal>([](auto& g) { g.amount = 1; }));
  board.Load(level, config, seed);
  // The goal wants one cherry and one is already on the board, so no further one may be dropped
  // in.
  EXPECT_TRUE(board.eligibleCollectables().empty());
  board.ApplyGravity();
  ASSERT_TRUE(board.Settle());
  EXPECT_TRUE(board.GetTile(1, 0).IsBlock(SpecialBlockType::Chocolate));
  EXPECT_EQ(board.eligibleCollectables(), std::vector{CollectableType::Cherry});
}

TEST_F(BoardTest, TheSwapListAndTheLineTest) {
  Load({"r r g b", "b g r y", "y b g o"});
  const auto swaps = board.DetectPossibleSwaps();
  const int a = board.GetTile(2, 0).id, b = board.GetTile(2, 1).id;
  // An exchange is listed once, with the upper piece as tileA. The second check makes sure that it
  // does not appear again the other way round.
  EXPECT_EQ(std::ranges::count_if(swaps, [&](const Swap& s) { return s.tileA == a && s.tileB == b; }), 1);
  EXPECT_EQ(std::ranges::count_if(swaps, [&](const Swap& s) { return s.tileA == b; }), 0);
}

TEST_F(BoardTest, InputSwapsRefusesAndIgnores) {
  Load({"r r g b", "b g r y+i", "y b g o", "g o y b"});
  board.StartGame();
  // Diagonal, two away, onto ice, from ice: nothing.
  for (const auto& [from, to] :
       std::vector<std::pair<Cell, Cell>>{{{2, 0}, {3, 1}}, {{2, 0}, {0, 0}}, {{2, 1}, {3, 1}}, {{3, 1}, {3, 0}}}) {
    Drag(board, from, to);
    EXPECT_FALSE(board.currentlySwapping());
  }
  // Refused input stays silent; the error sound is kept for an exchange that starts and has to be
  // undone.
  EXPECT_EQ(recorder.Count("Error"), 0);
  // A neighbour with no line goes out and back with "Error", and no move is spent.
  Drag(board, {0, 2}, {1, 2});
  EXPECT_TRUE(board.currentlySwapping());
  EXPECT_EQ(recorder.Count("Error"), 1);
  // Covers the way out and the way back together.
  board.Advance(0.41);
  EXPECT_FALSE(board.currentlySwapping());
  EXPECT_EQ(board.currentLimit(), 20);
  // Moving two away and back onto a neighbour in one drag makes the exchange.
  board.HandleInput({.down = true, .hit = Cell{2, 0}});
  // No release is sent, so the drag that began at (2, 0) stays alive over a cell that is no
  // neighbour of it.
  board.HandleInput({.hit = Cell{0, 0}});
  board.HandleInput({.hit = Cell{2, 1}});
  EXPECT_TRUE(board.currentlySwapping());
  EXPECT_EQ(board.currentLimit(), 19);
}

TEST_F(BoardTest, AColourBombGoesWithAnyCandyAndTakesItsColour) {
  Load({"* g r b", "b y r y", "r b g r", "g o y b"});
  // The exchange makes no line of three. The colour bomb alone makes it acceptable.
  EXPECT_TRUE(board.AcceptsExchange({0, 0}, {1, 0}));
  Drag(board, {0, 0}, {1, 0});
  board.Advance(0.25);
  EXPECT_EQ(board.currentLimit(), 19);
  // Four cells are cleared but three candies counted: the greens at (0, 0), (2, 2) and (0, 3). The
  // fourth cell, (1, 0), is where the bomb itself ended up.
  EXPECT_EQ(board.gameState().collectedCandies.at(CandyColor::Green), 3);
  EXPECT_EQ(recorder.Cleared(4, 4), (std::vector<std::string>{"X X . .", ". . . .", ". . X .", "X . . ."}));
}

TEST_F(BoardTest, CombinationsClearTheirAreas) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    Cell from, to;
    std::vector<std::string> after;
  };
  // Two horizontal stripes clear the row they meet in and the rows directly above and below. On
  // the bottom row the lower one is off the board, so two rows go; in the last case all three do.
  // In the crossing case the dragged candy lands at (0, 2), so column 0 and row 2 are cleared.
  const std::vector<Case> cases = {
      {"two horizontal stripes on the bottom row clear the two bottom rows",
       {"g y o b", "b o g y", "rH bH y o"},
       {0, 2},
       {1, 2},
       {". . . .", "X X X X", "X X X X"}},
      {"a horizontal and a vertical stripe cross at the dragged piece",
       {"g y o b", "b o g y", "rH bV y o", "y g b g"},
       {1, 2},
       {0, 2},
       {"X . . .", "X . . .", "X X X X", "X . . ."}},
      {"two colour bombs spare blocks and fruits",
       {"* * g c", "M C U b", "y o b g"},
       {0, 0},
       {1, 0},
       {"X X X .", ". . . X", "X X X X"}},
      {"a wrapped candy in a striped line explodes alone",
       {"g y o b b", "b o g y o", "rH bH yW o g", "y g b g y"},
       {0, 2},
       {1, 2},
       {". . . . .", "X X X X X", "X X X X X", "X X X X X"}},
  };
  for (const Case& c : cases) {
    Load(c.rows);
    Drag(board, c.from, c.to);
    // One recorder serves all the cases, so what earlier ones cleared is dropped before this one's
    // explosion.
    recorder.returned.clear();
    board.Advance(0.25);
    EXPECT_EQ(recorder.Cleared(board.width(), board.height()), c.after) << c.what;
  }
}

TEST_F(BoardTest, AColourBombWithAStripedCandyStripesEveryCandyOfItsColourAndFiresThemLater) {
  // Red is left out of the level's colours, so the only reds are those written here and refilling
  // cannot change the count.
  Load({"rH * g b r", "b y r y g", "r b g r y", "g o y b o"}, "bgoy");
  Drag(board, {1, 0}, {0, 0});
  board.Advance(0.25);
  int striped = 0;
  for (int i = 0; i < 20; ++i) striped += board.TileAt(i).kind == PieceKind::Striped;
  // Four plain reds are turned into striped candies, and the one that was exchanged with the bomb
  // is the fifth.
  EXPECT_EQ(striped, 5);
  // The wait keeps the player out.
  EXPECT_TRUE(board.inputLocked());
  board.Advance(1.4);
  EXPECT_EQ(striped, 5);
  board.Advance(0.1);
  for (int i = 0; i < 20; ++i) EXPECT_NE(board.TileAt(i).kind, PieceKind::Striped);
}

TEST_F(BoardTest, TheLastMoveWinsByItsCascade) {
  Load({"r r g b", "b g r y", "y b g o", "g o y b"}, "bgoy", 1);
  level.goals.push_back(MakeGoal<CollectCandyGoal>([](auto& g) { g.candyType = CandyColor::Red, g.amount = 3; }));
  board.Load(level, config, seed);
  board.SetView(&recorder);
  board.StartGame();
  Drag(board, {2, 0}, {2, 1});
  // The move is spent as soon as the exchange starts, before a single red is collected. Asked at
  // this moment, the level would be lost: the limit is 0 and the goal still open. The end
  // therefore has to wait for the cascade.
  EXPECT_EQ(board.currentLimit(), 0);
  ASSERT_TRUE(board.Settle());
  // The end is asked once, with the cascade settled and the goal met.
  EXPECT_EQ(recorder.endChecks, 1);
  EXPECT_TRUE(board.GoalsComplete());
}

TEST_F(BoardTest, CyclesSettleOnceWhenTheyOverlap) {
  Load({"r r r b", "b g c y", "y b g o", "g o y C"}, "bgoy");
  level.goals.push_back(MakeGoal<CollectCollectableGoal>([](auto& g) { g.amount = 1; }));
  board.Load(level, config, seed);
  board.SetView(&recorder);
  board.StartGame();
  // Starts one cycle by exploding the row and a second by calling gravity before the first has
  // settled. Closing work such as the end check and the spreading of chocolate must still happen
  // once.
  board.HandleMatches(false);
  board.ApplyGravity();
  ASSERT_TRUE(board.Settle());
  EXPECT_EQ(recorder.endChecks, 1);
  EXPECT_FALSE(board.inputLocked());
  EXPECT_TRUE(board.hintTimerRunning());
  // The chocolate spreads once for the two cycles.
  int chocolates = 0;
  for (int i = 0; i < 16; ++i) chocolates += board.TileAt(i).IsBlock(SpecialBlockType::Chocolate);
  EXPECT_EQ(chocolates, 2);
}

TEST_F(BoardTest, BoostersWaitForASettledBoardAndTwoQuickSwitchesUseOne) {
  Load({"r r g b", "b g r y", "y b g o", "g o y b"});
  board.StartGame();
  // Arming a booster stops the hint.
  board.OnBoosterModeEnabled();
  EXPECT_FALSE(board.hintTimerRunning());
  board.HandleSwitchBoosterInput({.down = true, .hit = Cell{0, 3}});
  board.HandleSwitchBoosterInput({.hit = Cell{1, 3}});
  EXPECT_TRUE(board.currentlySwapping());
  // The switch already happened when the finger reached the neighbour, not on release. The second
  // switch and the lollipop arrive while it is still moving and are ignored.
  board.HandleSwitchBoosterInput({.up = true, .hit = Cell{1, 3}});
  board.HandleSwitchBoosterInput({.down = true, .hit = Cell{2, 3}});
  board.HandleSwitchBoosterInput({.hit = Cell{3, 3}});
  board.HandleBoosterInput({.down = true, .hit = Cell{0, 0}}, BoosterType::Lollipop);
  board.Advance(0.3);
  EXPECT_EQ(recorder.consumed, 1);
  // The orange from (1, 3) stays where it was put. Unlike a player's exchange, a switch that makes
  // no line is not taken back.
  EXPECT_EQ(board.GetTile(0, 3).color, CandyColor::Orange);
  // The lineless switch leaves a settled board that hints again.
  EXPECT_TRUE(board.hintTimerRunning());
}

TEST_F(BoardTest, ABoosterArmedDuringACascadeWaitsForItAndNoHintComesMeanwhile) {
  Load({"r r g b", "b g r y", "y b g o", "g o y b"});
  board.StartGame();
  Drag(board, {2, 1}, {2, 0});
  board.Advance(0.5);
  ASSERT_TRUE(board.inputLocked());
  board.OnBoosterModeEnabled();
  // The same target is struck twice in this test: here during the cascade, where nothing may be
  // used up, and again after settling, where it counts.
  board.HandleBoosterInput({.down = true, .hit = Cell{0, 3}}, BoosterType::Lollipop);
  EXPECT_EQ(recorder.consumed, 0) << "the target waits for the settled board";
  ASSERT_TRUE(board.Settle());
  EXPECT_FALSE(board.hintTimerRunning()) << "the settled board does not hint under an armed booster";
  board.HandleBoosterInput({.down = true, .hit = Cell{0, 3}}, BoosterType::Lollipop);
  EXPECT_EQ(recorder.consumed, 1);
  ASSERT_TRUE(board.Settle());
  EXPECT_TRUE(board.hintTimerRunning());
  // A level that ends with a booster armed puts it away, so that a continued level hints again.
  board.OnBoosterModeEnabled();
  board.EndGame();
  board.Continue();
  EXPECT_TRUE(board.hintTimerRunning());
}

TEST_F(BoardTest, BoostersActOnTheirTargets) {
  Load({"g y o b", "b c g y", "y b M o", "o g U b"});
  board.StartGame();
  // Put away unused, the hint comes back.
  board.OnBoosterModeEnabled();
  EXPECT_FALSE(board.hintTimerRunning());
  board.OnBoosterModeDisabled();
  EXPECT_TRUE(board.hintTimerRunning());
  // Off the board: disarmed, not used, and the hint comes back. On a cherry: still armed.
  board.OnBoosterModeEnabled();
  // Input without a hit stands for a touch outside the board.
  board.HandleBoosterInput({.down = true}, BoosterType::Lollipop);
  EXPECT_EQ(recorder.disabled, 1);
  EXPECT_TRUE(board.hintTimerRunning());
  board.HandleBoosterInput({.down = true, .hit = Cell{1, 1}}, BoosterType::Lollipop);
  EXPECT_EQ(recorder.disabled, 1);
  EXPECT_EQ(recorder.consumed, 0);
  // The bomb beside the unbreakable block: the block stays, the marshmallow counts, the candies do not.
  board.HandleBoosterInput({.down = true, .hit = Cell{2, 2}}, BoosterType::Bomb);
  EXPECT_TRUE(board.GetTile(2, 3).IsBlock(SpecialBlockType::Unbreakable));
  EXPECT_TRUE(board.GetTile(1, 1).IsCollectable());
  EXPECT_EQ(board.gameState().collectedSpecialBlocks.at(SpecialBlockType::Marshmallow), 1);
  // The greens at (2, 1) and (1, 3) lie around the struck cell, yet candies taken by a booster do
  // not count towards the collected ones. The score does rise.
  EXPECT_EQ(board.gameState().collectedCandies.at(CandyColor::Green), 0);
  EXPECT_GT(board.gameState().score, 0);
  EXPECT_EQ(recorder.consumed, 1);
  ASSERT_TRUE(board.Settle());
  // The colour-bomb booster leaves a colour bomb where it struck.
  board.HandleBoosterInput({.down = true, .hit = Cell{0, 0}}, BoosterType::ColorBomb);
  EXPECT_EQ(board.GetTile(0, 0).kind, PieceKind::ColorBomb);
  // Boosters cost no moves, so after two of them the limit is still the 20 it started with.
  EXPECT_EQ(board.currentLimit(), 20);
}

TEST_F(BoardTest, ASelectionWhosePieceLeftIsDropped) {
  Load({"r r g b", "b g r y", "y b g o", "g o y b"});
  board.StartGame();
  // Pressing and releasing on one cell selects its piece without exchanging anything.
  board.HandleInput({.down = true, .hit = Cell{2, 0}});
  board.HandleInput({.up = true, .hit = Cell{2, 0}});
  board.HandleBoosterInput({.down = true, .hit = Cell{2, 0}}, BoosterType::Lollipop);
  ASSERT_TRUE(board.Settle());
  const int newcomer = board.GetTile(2, 0).id;
  // Pressing off the board and moving onto (2, 1) would finish the exchange if the selection were
  // still alive. It would then move the newcomer, which the player never chose. The value 0 below
  // means that nothing is selected.
  board.HandleInput({.down = true});
  board.HandleInput({.hit = Cell{2, 1}});
  EXPECT_EQ(board.selectedTile(), 0);
  EXPECT_EQ(board.GetTile(2, 0).id, newcomer);
  EXPECT_FALSE(board.currentlySwapping());
}

TEST_F(BoardTest, ADeadBoardRegeneratesAndEndGameStopsIt) {
  // Its only exchange moves a candy off ice, and the colour bomb's neighbour is iced.
  Load({"r r g+i r", "M y o g", "* b+i y o"}, "bgoy");
  board.StartGame();
  board.Advance(5);
  EXPECT_EQ(recorder.popups, std::vector<std::string>{"RegenLevelPopup"});
  // Taken before the regeneration, to prove that the colour bomb is carried over and not replaced
  // by another.
  const int bomb = board.GetTile(0, 2).id;
  board.Advance(2);
  EXPECT_EQ(board.regenerations(), 1);
  EXPECT_EQ(board.GetTile(0, 2).id, bomb);
  EXPECT_TRUE(board.hintTimerRunning());

  // The end of the level stops a pending hint, which would open the popup over the end's own.
  Load({"r r g+i r", "M y o g", "* b+i y o"}, "bgoy");
  recorder.popups.clear();
  board.StartGame();
  board.EndGame();
  EXPECT_FALSE(board.hintTimerRunning());
  // Twice the time after which the popup opened above, so a timer still running would show itself.
  board.Advance(10);
  EXPECT_TRUE(recorder.popups.empty());
  // And a pending regeneration.
  Load({"r r g+i r", "M y o g", "* b+i y o"}, "bgoy");
  board.StartGame();
  board.Advance(5);
  board.EndGame();
  board.Advance(10);
  // The regeneration counted in the first part is gone because loading starts the count again, so
  // 0 speaks for this round alone.
  EXPECT_EQ(board.regenerations(), 0);
  EXPECT_FALSE(board.hintTimerRunning());
  board.Continue();
  EXPECT_TRUE(board.hintTimerRunning());
}

TEST_F(BoardTest, AResetAfterTheAwardTakesSwapsAgain) {
  Load({"r r g b", "b g r y", "y b g o", "g o y b"}, "bgoy", 4);
  level.awardSpecialCandies = true;
  level.awardedSpecialCandyType = AwardedSpecialCandyType::Wrapped;
  board.Load(level, config, seed);
  board.SetView(&recorder);
  board.StartGame();
  board.AwardSpecialCandies();
  board.Advance(1);
  EXPECT_EQ(recorder.popups, std::vector<std::string>{"SpecialCandiesAwardPopup"});
  board.Advance(1.5);
  int wrapped = 0;
  for (int i = 0; i < 16; ++i) wrapped += board.TileAt(i).kind == PieceKind::Wrapped;
  EXPECT_EQ(wrapped, 1);
  // Each remaining move is traded for one special candy: the first makes one wrapped candy and
  // takes the limit from 4 to 3. Another second trades two more and leaves 1.
  EXPECT_EQ(board.currentLimit(), 3);
  board.Advance(1);
  EXPECT_EQ(board.currentLimit(), 1);
  ASSERT_TRUE(board.Settle(60));
  EXPECT_EQ(recorder.winPopups, 1);
  EXPECT_EQ(board.currentLimit(), 0);
  // A won level stays closed to input. The lock and the awarding state must not survive the next
  // load, which the rest of the test checks.
  EXPECT_TRUE(board.inputLocked());

  board.Load(level, config, seed);
  board.StartGame();
  EXPECT_FALSE(board.inputLocked() || board.currentlyAwarding());
  Drag(board, {2, 0}, {2, 1});
  EXPECT_TRUE(board.currentlySwapping());
}

TEST_F(BoardTest, TheCountdownHoldsUnderAPopupAndWaitsForTheCascadeAtZero) {
  Load({"r r g b", "b g r y", "y b g o", "g o y b"}, "bgoy", 3725);
  level.limitType = LimitType::Time;
  board.Load(level, config, seed);
  board.SetView(&recorder);
  board.StartGame();
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The text leaves out the hours, and the first
  // second is already taken when the game starts, hence 02:04.
  EXPECT_EQ(board.LimitText(), "02:04");
  board.HoldCountdown(true);
  board.Advance(30);
  EXPECT_EQ(board.LimitText(), "02:04");
  board.HoldCountdown(false);
  // Slightly more than one second, so rounding cannot keep the tick from falling within it.
  board.Advance(1.01);
  EXPECT_EQ(board.LimitText(), "02:03");

  // Time runs out while the last exchange still cascades: the end is asked only of a settled board.
  level.limit = 2;
  board.Load(level, config, seed);
  // Lets the recorder look at the board during each end check and note whether it was settled.
  recorder.board = &board;
  board.StartGame();
  board.Advance(1.5);
  Drag(board, {2, 0}, {2, 1});
  board.Advance(0.6);
  EXPECT_EQ(board.currentLimit(), 0);
  // At 2.1 seconds no time is left, but the countdown keeps running because the exchange is still
  // cascading. It stops only after the board has settled.
  EXPECT_TRUE(board.countdownRunning());
  ASSERT_TRUE(board.Settle());
  board.Advance(0.1);
  EXPECT_FALSE(board.countdownRunning());
  EXPECT_THAT(recorder.settledAtEndChecks, ::testing::Each(true));
  // Each(true) also accepts an empty list, so the number of checks has to be tested separately.
  EXPECT_GE(recorder.endChecks, 2);
}

TEST_F(BoardTest, ContinueReplacesTheLimit) {
  Load({"r r g b", "b g r y", "y b g o", "g o y b"}, "bgoy", 0);
  board.Continue();
  EXPECT_EQ(board.currentLimit(), 5);
}

}  // namespace
}  // namespace CandyTesting

namespace CandyTesting {
namespace {

TEST(CandyEnding, TheLimitAndTheGoalsDecideTheEnd) {
  struct Case {
    int limit;
    int reds;
    bool award;
    LimitType type;
    Ending ending;
  };
  // Meeting the goals decides before the limit does: with 0 moves left and 3 reds collected the
  // level is won. The award needs moves left to trade, so it is given for 2 moves but not for 0,
  // and not for a level limited by time.
  for (const Case& c :
       {Case{3, 0, false, LimitType::Moves, Ending::None}, Case{0, 0, false, LimitType::Moves, Ending::Loss},
        Case{0, 3, true, LimitType::Moves, Ending::Win}, Case{2, 3, false, LimitType::Moves, Ending::Win},
        Case{2, 3, true, LimitType::Moves, Ending::WinWithAward}, Case{2, 3, true, LimitType::Time, Ending::Win}}) {
    Level level = MakeLevel({"r r r g", "g y b y"}, "bgoy", c.limit);
    level.limitType = c.type;
    level.awardSpecialCandies = c.award;
    level.goals.push_back(MakeGoal<CollectCandyGoal>([](auto& g) { g.candyType = CandyColor::Red, g.amount = 3; }));
    Board board;
    board.Load(level, Scoring(), 1);
    // Used only as a yes or no: exploding the top row collects exactly the three reds the goal
    // asks for. The board has no view here and the game is not started, as the decision needs only
    // the board's state.
    if (c.reds) board.HandleMatches(false);
    EXPECT_EQ(DecideEnding(board), c.ending) << c.limit << " " << c.reds;
  }
}

}  // namespace
}  // namespace CandyTesting
