// The bubble's answers to the run, what ends a run, and the pace of the rows.
#include <set>

#include "SlimeTest.h"
#include "engine/physics2d/Body2D.h"
#include "games/runner/slime/data/Tags.h"
#include "games/runner/slime/run/GameParameters.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {
namespace {

// Rows of equal speed each count, so the result also tells how many rows there are.
std::multiset<float> RowSpeeds() {
  std::multiset<float> speeds;
  for (const Ref<Obstacle>& row : Stage::FindAll<Obstacle>()) speeds.insert(row->speed);
  return speeds;
}

TEST_F(SlimeTest, RowsFallFasterUpToTheLimitAndOnlyANewRunStartsSlowAgain) {
  const auto prepare = [] {
    // With the trigger off, rows come only from the calls below, and their number is exact.
    Stage::FindFirst<ObstacleSpawnTrigger>()->SetEnabled(false);
    spawner().speed.initial = 3;
    spawner().speed.step = 0.5f;
    spawner().speed.final = 4;
  };
  StartRun(prepare);
  // The run's own first row falls at 3; the three calls add 3.5, 4 and 4 again, as 4.5 would pass
  // the limit.
  for (int row = 0; row < 3; ++row) spawner().NextObstacle();
  EXPECT_EQ(RowSpeeds(), (std::multiset<float>{3, 3.5f, 4, 4}));

  game().ContinueLevel();
  Frames();
  EXPECT_EQ(RowSpeeds(), std::multiset<float>{4}) << "a continue clears the rows and keeps the pace";

  game().Restart();
  ASSERT_TRUE(StepUntil([] { return RowSpeeds().contains(3); }, 10)) << "a new run starts slow again";
  EXPECT_EQ(RowSpeeds(), std::multiset<float>{3});
}

TEST_F(SlimeTest, OnlyTheBubbleItselfIsHitByAnObstacle) {
  StartEmptyRun();
  const Node killer = Node::Create("Hazard");
  killer.Add<CircleCollider2D>().isTrigger = true;
  PlayerKiller& hit = killer.Add<PlayerKiller>();
  for (const char* tag : {Tags::OBSTACLE, Tags::POWERUP_PICKER}) {
    Node other = Node::Create("Other").SetTag(tag);
    // The handler is called directly, so neither positions nor a physics step play a part.
    hit.OnTriggerEnter(other.Add<CircleCollider2D>());
    EXPECT_TRUE(game().IsGameRunning()) << tag;
  }
  Node bubble = Node::Create("Bubble").SetTag(Tags::PLAYER);
  hit.OnTriggerEnter(bubble.Add<CircleCollider2D>());
  EXPECT_TRUE(game().IsGameLose());
}

TEST_F(SlimeTest, AShrinkEndsAtNineTenthsOfTheBubble) {
  StartEmptyRun();
  const Node bubble = game().player->Object();
  game().OnShrinkPowerUpHit();
  // The hit lies 1.5 seconds back when the full duration starts to pass below, so the regrowth has
  // that long to settle.
  Step(1.5);
  EXPECT_NEAR(bubble.Scale().x, 0.3f, 0.01f);
  Step(GameParameters::shrinkPowerUpDuration);
  EXPECT_NEAR(bubble.Scale().x, 0.9f, 0.01f);
}

TEST_F(SlimeTest, AnInvincibilityDuringTheGraceOfTheLastIsOnAtOnceAndTheGraceStillEnds) {
  StartEmptyRun();
  const Player& bubble = *game().player;
  const Node body = bubble.rb2D->Object();
  game().OnUnkillablePowerUpHit();
  EXPECT_EQ(bubble.Object().Layer(), Layers::INVINCIBLE);
  // One second past its duration the power is off, but the layer still protects the bubble.
  Step(GameParameters::unkillablePowerUpDuration + 1);
  ASSERT_FALSE(game().isUnkillable);
  EXPECT_EQ(body.Layer(), Layers::INVINCIBLE) << "in its grace";

  game().OnUnkillablePowerUpHit();
  EXPECT_EQ(body.Layer(), Layers::INVINCIBLE);
  // Now 2.1 seconds past the first power's end, its grace runs out and resets the layer although
  // the second power is on. The flag and the layer can therefore disagree, and neither may be read
  // for the other.
  Step(1.1);
  EXPECT_TRUE(game().isUnkillable);
  EXPECT_EQ(body.Layer(), Layers::PLAYER) << "the old grace is over, though the new invincibility runs";
}

}  // namespace
}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
