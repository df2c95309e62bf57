// Every level is played from 50 seeds by a greedy and a random player, and must be sound and fair.
#include <gtest/gtest.h>

#include "candy-proof/Players.h"

namespace {

using namespace CandyProof;

constexpr int SEEDS = 50;

/// The share of wins that the greedy player must reach, by level.
double GreedyFloor(int number) { return number <= 10 ? 0.9 : number <= 20 ? 0.8 : 0.65; }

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
          return c->elementType == g->elementType ||
                 (g->elementType == ElementType::Syrup1 && c->elementType == ElementType::Syrup2);
        });
        EXPECT_LE(g->amount, layers);
      }
      if (const auto* g = dynamic_cast<const CollectSpecialBlockGoal*>(goal.get())) {
        EXPECT_NE(g->specialBlockType, SpecialBlockType::Unbreakable);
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

TEST(CandyLevels, AreWonFairlyOnEverySeedAndLeaveTheBoardSound) {
  const GameConfiguration config = ReadConfiguration(CANDY_CONTENT);
  for (int number = 1; number <= 30; ++number) {
    const Level level = ReadLevel(CANDY_CONTENT, number);
    SCOPED_TRACE(number);
    int greedy = 0, random = 0, three = 0;
    for (int seed = 1; seed <= SEEDS; ++seed) {
      const Attempt g = Play(level, config, seed, Style::Greedy);
      const Attempt r = Play(level, config, seed, Style::Random);
      EXPECT_EQ(g.fault, "");
      EXPECT_EQ(r.fault, "");
      EXPECT_TRUE(!g.won || g.stars >= 1) << "seed " << seed;
      EXPECT_TRUE(!r.won || r.stars >= 1) << "seed " << seed;
      greedy += g.won, random += r.won, three += g.won && g.stars == 3;
    }
    EXPECT_GE(greedy, GreedyFloor(number) * SEEDS);
    if (number <= 3) {
      EXPECT_GE(random, 0.6 * SEEDS);
    }
    EXPECT_GE(three, 0.1 * SEEDS);
  }
}

}  // namespace
