// Every level can be won with three stars, by drags that a child could make.
#include "JumpTest.h"
#include "games/runner/jump/flow/GameManager.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
namespace {

constexpr int LEVELS = 12;

TEST_F(JumpTest, EveryLevelHasARecordedSolution) {
  const auto& levels = LevelsProvider::Instance().levelTemplatesAssetReferences;
  EXPECT_EQ(std::ssize(levels), LEVELS);
  const auto files = std::distance(std::filesystem::directory_iterator(SolutionsFolder()), {});
  EXPECT_EQ(files, std::ssize(levels));
}

class SolutionTest : public JumpTest, public testing::WithParamInterface<int> {
 protected:
  int LevelIndex() const { return GetParam() - 1; }
};

TEST_P(SolutionTest, ItsDragsEarnThreeStars) {
  const Solution solution = LoadSolution(GetParam());
  ASSERT_TRUE(game->Open(LevelIndex()));
  Replay(solution.drags);
  EXPECT_EQ(manager().jumps, std::ssize(solution.drags));
  EXPECT_LE(manager().jumps, manager().levelInfo.levelTemplate.jumpsGoal);
  EXPECT_EQ(manager().Stars(), 3);
  EXPECT_EQ(Progress().GetLevelData(LevelIndex()).value().stars, 3);
  // Only a win of the current level moves the progress on; the child has won none before.
  EXPECT_EQ(Progress().currentLevelIndex, LevelIndex() == 0 ? 1 : 0);
}

TEST_P(SolutionTest, ItStaysWinnableOnceItsPlatformsHaveBroken) {
  const Solution solution = LoadSolution(GetParam());
  ASSERT_TRUE(game->Open(LevelIndex()));
  const bool hadPlatforms = game->BreakPlatforms();
  EXPECT_EQ(hadPlatforms, !solution.afterBreaking.empty()) << "a level with breaking platforms needs a second way";
  if (!hadPlatforms) return;
  Replay(solution.afterBreaking);
  EXPECT_EQ(manager().Stars(), 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, SolutionTest, testing::Range(1, LEVELS + 1));

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
