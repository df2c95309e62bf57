// Every level is played from 50 seeds by a greedy and a random player, and must be sound and fair.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

#include "candy-proof/Players.h"

namespace {

using namespace CandyProof;

// Each seed is played once in either style, which makes 100 games a level. The floors below are
// shares of this number, so they move with it.
constexpr int SEEDS = 50;

/// The share of wins that the greedy player must reach, by level.
double GreedyFloor(int number) { return number <= 10 ? 0.9 : number <= 20 ? 0.8 : 0.65; }

// The predicate's answer is added up as 0 or 1, so it has to return a bool.
int Count(const Level& level, auto&& is) {
  int count = 0;
  for (const auto& cell : level.tiles) count += is(cell.get());
  return count;
}

TEST(CandyLevels, EachAsksOnlyForWhatItsBoardCanGive) {
  for (int number = 1; number <= 30; ++number) {
    const Level level = ReadLevel(CANDY_CONTENT, number);
    SCOPED_TRACE(number);
    EXPECT_EQ(level.id, number);
    // Cells are found by row and column, so a missing or surplus one would shift or cut off the
    // board.
    EXPECT_EQ(level.tiles.size(), static_cast<size_t>(level.width * level.height));
    EXPECT_EQ(level.availableBoosters.size(), 4u);
    EXPECT_GE(level.availableColors.size(), 3u);
    EXPECT_LE(level.height, 10);
    if (level.limitType == LimitType::Time) {
      EXPECT_LT(level.limit, 3600);
    }
    for (const auto& goal : level.goals) {
      if (const auto* g = dynamic_cast<const CollectElementGoal*>(goal.get())) {
        // A double syrup gives a double and then a single layer.
        const int layers = Count(level, [&](const LevelTile* c) {
          // With 3 single and 2 double syrups, a goal of single syrup may ask for 5, while one of
          // double syrup may ask for 2.
          return c->elementType == g->elementType ||
                 (g->elementType == ElementType::Syrup1 && c->elementType == ElementType::Syrup2);
        });
        EXPECT_LE(g->amount, layers);
      }
      if (const auto* g = dynamic_cast<const CollectSpecialBlockGoal*>(goal.get())) {
        EXPECT_NE(g->specialBlockType, SpecialBlockType::Unbreakable);
        // Only marshmallows are held against the number on the board; for chocolate the amount is
        // not checked.
        if (g->specialBlockType == SpecialBlockType::Marshmallow) {
          EXPECT_LE(g->amount, Count(level, [](const LevelTile* c) {
                      const auto* block = dynamic_cast<const SpecialBlockTile*>(c);
                      return block && block->type == SpecialBlockType::Marshmallow;
                    }));
        }
      }
    }
  }
}

struct Tally {
  // The third count covers the greedy player alone: its wins with all three stars.
  int greedy = 0, random = 0, three = 0;
  std::vector<std::string> faults;
};

// Runs on several threads at once over one shared configuration, so it only reads its arguments
// and gathers into a tally of its own.
Tally Prove(const Level& level, const GameConfiguration& config) {
  Tally tally;
  for (int seed = 1; seed <= SEEDS; ++seed) {
    for (const Style style : {Style::Greedy, Style::Random}) {
      const Attempt attempt = Play(level, config, seed, style);
      if (!attempt.fault.empty()) tally.faults.push_back(attempt.fault);
      if (attempt.won && attempt.stars < 1)
        tally.faults.push_back("a win without a star, seed " + std::to_string(seed));
      if (style == Style::Greedy) tally.greedy += attempt.won, tally.three += attempt.won && attempt.stars == 3;
      if (style == Style::Random) tally.random += attempt.won;
    }
  }
  return tally;
}

TEST(CandyLevels, AreWonFairlyOnEverySeedAndLeaveTheBoardSound) {
  const GameConfiguration config = ReadConfiguration(CANDY_CONTENT);
  // The list is filled before the first thread starts, because growing it would move levels that
  // threads refer to. It is also declared before the futures, which wait for their threads when
  // destroyed, so it outlives them.
  std::vector<Level> levels;
  for (int number = 1; number <= 30; ++number) levels.push_back(ReadLevel(CANDY_CONTENT, number));
  // The levels are proved side by side, six at a time.
  std::vector<std::future<Tally>> tallies;
  for (const Level& level : levels) {
    // Before the seventh start this waits for the first level, before the eighth for the second,
    // so at most six run together.
    if (tallies.size() >= 6) tallies[tallies.size() - 6].wait();
    // std::async copies plain arguments; std::cref passes the level and the configuration by
    // reference instead.
    tallies.push_back(std::async(std::launch::async, Prove, std::cref(level), std::cref(config)));
  }
  for (int number = 1; number <= 30; ++number) {
    SCOPED_TRACE(number);
    const Tally tally = tallies[number - 1].get();
    EXPECT_THAT(tally.faults, ::testing::IsEmpty());
    // Of 50 games, level 1 needs 45 greedy wins, level 15 needs 40, and level 25 needs 33, as 32.5
    // is not enough.
    EXPECT_GE(tally.greedy, GreedyFloor(number) * SEEDS);
    if (number <= 3) {
      EXPECT_GE(tally.random, 0.6 * SEEDS);
    }
    EXPECT_GE(tally.three, 0.1 * SEEDS);
  }
}

}  // namespace
