// The parkour player's hits, respawns, continues and finish, the creatures that hit it, and the dragon's chase.
#include "ParkourTest.h"
#include "engine/input/Input.h"
#include "engine/render/VirtualCamera.h"
#include "games/lavafloor/parkour/chase/Chase.h"
#include "games/lavafloor/parkour/enemies/Enemies.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

// Returns the collider on the node of the first marker whose trigger is PORTAL. A level without
// one throws, so the test fails here. The reference belongs to the loaded level and must not be
// kept across a scene change.
Collider3D& ExitPortal() {
  for (const Ref<TriggerReference>& marker : Stage::FindAll<TriggerReference>()) {
    if (marker->trigger == TriggerReference::Triggers::PORTAL) return *marker->Object().Get<Collider3D>();
  }
  throw std::runtime_error("no exit");
}

TEST_F(ParkourTest, TheExitCountsOnlyOnceTheEntryPortalHasGoneAndThenNothingHurts) {
  // Settles for 0.5 seconds instead of the usual 2.5, so that the first contact comes too early to
  // count. The two seconds stepped below bring the total to 2.5.
  OpenLevel(0, 0.5);
  player().OnTriggerPortal(ExitPortal());
  EXPECT_FALSE(ParkourGameManager::Instance->IsLeaving());
  Step(2);
  player().OnTriggerPortal(ExitPortal());
  EXPECT_TRUE(ParkourGameManager::Instance->IsLeaving());
  EXPECT_EQ(LavaData().parkourProgressLevel, 1);
  // Effects are counted as children of the scene's root, so the count is taken after the accepted
  // contact. Any node that the second contact added there would raise it.
  const size_t effects = Stage::Active().Root().Children().size();
  player().OnTriggerPortal(ExitPortal());
  EXPECT_EQ(Stage::Active().Root().Children().size(), effects) << "a second contact sets nothing off again";
  // Once the player is leaving, a hit takes no heart and opens no panel.
  player().OnHit();
  EXPECT_EQ(hud().lives, 3);
  EXPECT_FALSE(ParkourADController::Instance->IsShown());
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "LF_ParkourResults"; }, 5));
  // Read again after the scene change: arriving at the results must not advance the progress a
  // second time.
  EXPECT_EQ(LavaData().parkourProgressLevel, 1);
}

TEST_F(ParkourTest, TwoHitsAtOnceCostOneHeartAndTheRespawnIsAtTheLastCheckpoint) {
  OpenLevel(0);
  const Vec3 checkpoint = ParkourGameManager::Instance->checkpoints.at(0)->Object().WorldPosition();
  ParkourGameManager::Instance->checkpoints[0]->OnTriggerEnter(PlayerCollider());
  // No frame passes between the two hits, so the second arrives while the first one's respawn is
  // still pending. Three hearts become two, not one.
  player().OnTriggerLava();
  player().OnHit();
  EXPECT_EQ(hud().lives, 2);
  EXPECT_FALSE(player().canMove);
  // The respawn has finished within 3.1 seconds; the other tests wait as long between hits.
  Step(3.1);
  EXPECT_LT(glm::distance(player().Object().WorldPosition(), checkpoint), 0.5f);
  EXPECT_TRUE(player().canMove);
  EXPECT_FALSE(player().invincible);
}

TEST_F(ParkourTest, TheLastHeartOffersThePanelAndARestartKeepsTheGemsButNotTheCheckpoints) {
  OpenLevel(0);
  ParkourCheckpoint& checkpoint = *ParkourGameManager::Instance->checkpoints.at(0);
  checkpoint.OnTriggerEnter(PlayerCollider());
  hud().AddGemCollected();
  // Each hit is given its whole respawn, since one that came during it would cost nothing. Two
  // hits leave one heart of three, and the third, below, empties the row.
  for (int hit = 0; hit < 2; ++hit) {
    player().OnHit();
    Step(3.1);
  }
  player().OnHit();
  EXPECT_EQ(hud().lives, 0);
  ASSERT_TRUE(ParkourADController::Instance->IsShown());
  // Longer than the 3.1 seconds in which an ordinary hit respawns, so a player that still cannot
  // move shows that the respawn waits for the panel's answer.
  Step(4);
  EXPECT_FALSE(player().canMove);

  // The restart clears the checkpoint reached above, which is why the player must stand at the
  // spawn point. The hearts are full again, but the one gem collected still counts.
  ParkourADController::Instance->OnClickRestart();
  Step(3.1);
  EXPECT_LT(glm::distance(player().Object().WorldPosition(), player().spawnPoint.WorldPosition()), 0.5f);
  EXPECT_FALSE(checkpoint.active);
  EXPECT_EQ(hud().lives, 3);
  EXPECT_EQ(hud().gemsText->text, "1/10");
  EXPECT_TRUE(player().canMove);
}

TEST_F(ParkourTest, ContinuingByCoinsComesBackAtTheCheckpoint) {
  OpenLevel(0);
  ParkourCheckpoint& checkpoint = *ParkourGameManager::Instance->checkpoints.at(0);
  checkpoint.OnTriggerEnter(PlayerCollider());
  // One heart left, so a single hit brings up the panel without two respawns first.
  hud().lives = 1;
  player().OnHit();
  // The continue costs 500 coins, so 600 become 100. Unlike a restart, it leaves the checkpoint
  // active and brings the player back there.
  MoneySystem::Instance().SetCoins(600);
  ParkourADController::Instance->OnClickCoins();
  Step(3.1);
  EXPECT_LT(glm::distance(player().Object().WorldPosition(), checkpoint.Object().WorldPosition()), 0.5f);
  EXPECT_TRUE(checkpoint.active);
  EXPECT_EQ(hud().lives, 3);
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), 100);
}

TEST_F(ParkourTest, WithoutAPanelEveryHitRespawnsWithNoLivesLeft) {
  OpenLevel(0);
  Destroy(ParkourADController::Instance->Object());
  Frames();
  // One hit more than there are hearts: the lives go 3, 2, 1, 0 and then stay at 0, never below.
  // With no panel to answer, the player must be able to move after each respawn.
  for (int hit = 0; hit < 4; ++hit) {
    player().OnHit();
    Step(3.1);
    EXPECT_TRUE(player().canMove) << hit;
  }
  EXPECT_EQ(hud().lives, 0);
}

TEST_F(ParkourTest, AStompPaysTenCoinsTimesTheMultiplierAndBounces) {
  OpenLevel(0);
  MoneySystem::Instance().SetCoins(0);
  // Ten coins for the stomp, times two, make the 20 expected from an empty purse.
  MoneySystem::Instance().SetCoinsMultiplier(2);
  player().rb3d->velocity.y = -5;
  player().OnHitEnemy();
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), 20);
  // The bounce adds to the fall, as every jump does.
  EXPECT_FLOAT_EQ(player().rb3d->velocity.y, -5 + player().jumpForce + PlayerParkour::STOMP_BOUNCE);
}

TEST_F(ParkourTest, AGhostStompedMidBiteNeverStrikesAndCountsOnce) {
  OpenLevel(0);
  Ghost& ghost = *Stage::FindFirst<Ghost>();
  // Walking into the bite's reach only starts a bite.
  player().onGround = true;
  ghost.OnTriggerEnter(PlayerCollider());
  EXPECT_TRUE(ghost.isBiteAttcking);
  EXPECT_EQ(hud().lives, 3);
  // The same contact means different things depending on onGround: on the ground the player has
  // walked into the creature, and off it the player has come down on top.
  player().onGround = false;
  // Two contacts from one landing: the second finds the ghost already dead and must not count
  // another kill.
  ghost.OnCollisionEnter({.other = PlayerCollider()});
  ghost.OnCollisionEnter({.other = PlayerCollider()});
  EXPECT_TRUE(ghost.isDead);
  EXPECT_EQ(ParkourInfoController::enemiesKilled, 1);
  Step(0.5);
  EXPECT_FALSE(ghost.bitingCollider->IsEnabled());
  EXPECT_EQ(hud().lives, 3);
  // The dead ghost stays in the scene for a while and is gone 1.1 seconds after the stomp. The
  // reference to it must not be used after this step.
  Step(0.6);
  EXPECT_FALSE(Stage::FindFirst<Ghost>());
}

TEST_F(ParkourTest, ABatThatDiesWithASpitDueNeverSpitsAndARunningIntoItOnTheGroundHurts) {
  OpenLevel(0, 0.1);
  Bat& bat = *Stage::FindFirst<Bat>();
  // Touching the bat from the ground costs a heart, three to two, and leaves the bat alive for the
  // second half of the test.
  player().onGround = true;
  bat.OnCollisionEnter({.other = PlayerCollider()});
  EXPECT_EQ(hud().lives, 2);
  // Compared with a count taken beforehand, not with zero, so fireballs already in the level do
  // not matter.
  const size_t before = Stage::FindAll<Fireball>().size();
  // The spit is due a moment after the call, and the death comes before it. The step that follows
  // outlasts the delay, so a spit still pending would show as one more fireball.
  bat.SpitFire();
  bat.Die();
  Step(0.6);
  EXPECT_EQ(Stage::FindAll<Fireball>().size(), before);
}

TEST_F(ParkourTest, AGolemWithoutWaypointsWarnsAndStandsStill) {
  OpenLevel(2, 0.1);
  // Built here, apart from the level's own golems, so that no waypoints are assigned. With no move
  // coroutine started, its position must stay exactly the one given.
  const Node golem = Stage::Active().Root().AddChild("Lonely").SetPosition({3, 50, 3});
  auto& lonely = golem.Add<RockGolem>();
  Frames(2);
  EXPECT_FALSE(lonely.moveCoroutine);
  EXPECT_EQ(golem.Position(), Vec3(3, 50, 3));
}

TEST_F(ParkourTest, AnEnemyPuffsWhenItGoesButNotWhenItsSceneDoes) {
  OpenLevel(2, 0.1);
  // Tells whether a burst is there, not how many: the result is 1 for one or for several.
  const auto bursts = [] { return Stage::Active().Root().Find("Burst") ? 1 : 0; };
  RockGolem& golem = *Stage::FindFirst<RockGolem>();
  player().onGround = false;
  golem.OnCollisionEnter({.other = PlayerCollider()});
  EXPECT_EQ(bursts(), 0);
  // The puff belongs to the golem's removal, not to the stomp: there is none right after the
  // contact and one 2.1 seconds later.
  Step(2.1);
  EXPECT_EQ(bursts(), 1);
  // Left now, the other creatures go with the scene and make nothing on their way out.
  Stage::Load("LF_ParkourMenu");
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "LF_ParkourMenu"; }, 5));
  // The active scene is now the menu, so this would find a burst made by a creature during the
  // unloading and left in the new scene.
  EXPECT_FALSE(Stage::Active().Root().Find("Burst"));
}

TEST_F(ParkourTest, ARespawnDuringTheDragonsEntranceGivesTheViewAndTheControlsBack) {
  OpenLevel(4);
  WallBreakTrigger& wall = *Stage::FindFirst<WallBreakTrigger>(true);
  Dragon& dragon = *wall.dragon;
  wall.OnTriggerEnter(PlayerCollider());
  Step(1);
  ASSERT_TRUE(dragon.Object().IsActiveSelf());
  const Ref<CameraRig> rig = Engine::Stage::FindFirst<CameraRig>();
  EXPECT_EQ(rig->LiveCamera(), dragon.dragonCam);
  // A second touch of the wall changes nothing.
  const Vec3 at = player().Object().WorldPosition();
  wall.OnTriggerEnter(PlayerCollider());
  EXPECT_EQ(player().Object().WorldPosition(), at);

  // The hit falls in the middle of the entrance, so the respawn has to undo it all: the dragon is
  // put away, the player's camera is live, the controls are visible and the title is hidden.
  player().OnHit();
  Step(3.2);
  EXPECT_FALSE(dragon.Object().IsActiveSelf());
  EXPECT_EQ(rig->LiveCamera(), dragon.playerCam);
  EXPECT_EQ(dragon.controlCanvas->alpha, 1);
  EXPECT_FALSE(dragon.titleCanvas.IsActiveSelf());
  // Leaves time for any remainder of the interrupted entrance to run. If it still did, the dragon
  // would be set moving after the player's respawn.
  Step(5);
  EXPECT_FALSE(dragon.canMove);
  EXPECT_TRUE(player().canMove);
}

TEST_F(ParkourTest, TheFinalGemWinsOnceAndOpensTheEndingWithoutStoringProgress) {
  OpenLevel(4);
  // Both values are set to the last level's index, so that a stored win would show as a change
  // from 4. An ordinary exit does store one: on level 0 the progress becomes 1.
  LavaData().parkourProgressLevel = 4;
  LavaData().parkourCurrentLevel = 4;
  FinalGem& gem = *Stage::FindFirst<FinalGem>();
  gem.OnTriggerEnter(PlayerCollider());
  gem.OnTriggerEnter(PlayerCollider());
  player().OnHit();
  EXPECT_EQ(hud().lives, 3);
  // The finale keeps the level open for more than nine seconds, then the ending follows within two
  // more.
  Step(9);
  EXPECT_EQ(ActiveScene(), LEVEL_SCENES[4]);
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "LF_ParkourDragonEnding"; }, 2));
  EXPECT_EQ(LavaData().parkourProgressLevel, 4);
  EXPECT_EQ(LavaData().GetLevelGems(4), 0);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

TEST_F(ParkourTest, PauseAndBackAtEveryStageEndOnAScreenWithTimeRunning) {
  // This local type hides the engine's Stage inside the test, which is why the lambdas below write
  // Engine::Stage in full.
  struct Stage {
    const char* name;
    int level;
    std::function<void()> reach;
    const char* end;
  };
  const std::vector<Stage> stages{
      {"arriving", 0, [] {}, "LF_ParkourMenu"},
      {"at the exit", 0, [this] { Step(2), player().OnTriggerPortal(ExitPortal()); }, "LF_ParkourResults"},
      {"in the finale", 4, [this] { Step(2), Engine::Stage::FindFirst<FinalGem>()->OnTriggerEnter(PlayerCollider()); },
       "LF_ParkourMenu"},
      {"on the panel", 0, [this] { Step(2), hud().lives = 1, player().OnHit(); }, "LF_ParkourMenu"},
      {"as the dragon rises", 4,
       [this] { Step(2), Engine::Stage::FindFirst<WallBreakTrigger>(true)->OnTriggerEnter(PlayerCollider()), Step(1); },
       "LF_ParkourMenu"},
  };
  for (const Stage& stage : stages) {
    // The short settle matters for the first case, which pauses while the player is still
    // arriving. The other cases step two seconds further themselves, as the exit and the gem need.
    OpenLevel(stage.level, 0.2);
    stage.reach();
    // Pause, Back twice and pause again, with no waiting in between. Whatever was under way, the
    // child must end on a screen: at the exit the results still follow, while in the finale the
    // menu comes instead of the ending.
    ParkourGameManager::Instance->PauseButton();
    Press(Key::Back);
    Press(Key::Back);
    ParkourGameManager::Instance->PauseButton();
    // The time scale is global and outlives the scene, so it is checked at once and again on the
    // next screen, which would otherwise open with its time stopped.
    EXPECT_EQ(Time::Scale(), 1) << stage.name;
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == stage.end; }, 12)) << stage.name;
    EXPECT_EQ(Time::Scale(), 1) << stage.name;
  }
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

TEST_F(ParkourTest, GemsThatThePlayerRunsThroughFlyToItAndCount) {
  OpenLevel(0);
  std::vector<Ref<Gem>> gems = Engine::Stage::FindAll<Gem>();
  ASSERT_EQ(gems.size(), 10u);
  // Waiting, a gem turns and bobs.
  const std::function<Node(Node)> jewelIn = [&](Node node) {
    // Searches depth first and calls itself for each child, hence the std::function. An empty
    // node, which tests as false, means that nothing was found.
    if (node.Name() == "Jewel") return node;
    for (const Node& child : node.Children()) {
      if (const Node found = jewelIn(child)) return found;
    }
    return Node();
  };
  const Node jewel = jewelIn(gems[0]->Object());
  ASSERT_TRUE(jewel);
  const Vec3 was = jewel.WorldPosition();
  const Quat turned = jewel.WorldOrientation();
  Step(0.3);
  EXPECT_GT(glm::distance(jewel.WorldPosition(), was), 0.01f);
  // For unit quaternions the absolute dot product is the cosine of half the angle between them,
  // and the sign is dropped because q and -q are the same rotation. Below 0.999 means a turn of
  // more than about 5 degrees.
  EXPECT_LT(std::abs(glm::dot(jewel.WorldOrientation(), turned)), 0.999f);
  const Vec3 at = gems[0]->Object().WorldPosition();
  // Puts the player two units below the gem, without speed, so that it does not fly past while the
  // gem is drawn to it.
  player().Object().SetWorldPosition(at - Vec3(0, 2, 0));
  player().rb3d->velocity = Vec3(0);
  EXPECT_EQ(gems[0]->animatedGem->State(), "Idle");
  ASSERT_TRUE(StepUntil([] { return ParkourInfoController::gemsCollected == 1; }, 1.5));
  Frames(2);
  EXPECT_EQ(gems[0]->animatedGem->State(), "Get") << "caught, it plays its catch";
  // More time near the caught gem must not count it twice: the total stays at 1, and nine of the
  // ten gems are left in the scene.
  Step(0.5);
  EXPECT_EQ(ParkourInfoController::gemsCollected, 1);
  EXPECT_EQ(hud().gemsText->text, "1/10");
  EXPECT_EQ(Engine::Stage::FindAll<Gem>().size(), 9u);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

TEST_F(ParkourTest, ACameraZoneGivesTheViewToItsCameraWhileThePlayerIsInside) {
  OpenLevel(2, 0.2);
  CamZone& zone = *Engine::Stage::FindFirst<CamZone>();
  const Ref<CameraRig> rig = Engine::Stage::FindFirst<CameraRig>();
  EXPECT_FALSE(zone.virtualCamera->IsEnabled());
  zone.OnTriggerEnter(PlayerCollider());
  // The frames let the rig notice that the zone has switched its camera on, and later off, before
  // the live camera is read.
  Frames(2);
  EXPECT_TRUE(zone.virtualCamera->IsEnabled());
  EXPECT_EQ(rig->LiveCamera()->Object().Name(), "GolemCam");
  zone.OnTriggerExit(PlayerCollider());
  Frames(2);
  EXPECT_EQ(rig->LiveCamera()->Object().Name(), "PlayerCam");
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
