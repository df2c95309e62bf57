// The computers' racers on a small course over a floor: their targets, the finish places, the lava, the platforms'
// markers and what they leave to the others.
#include "RaceTest.h"
#include "engine/physics3d/Physics3D.h"
#include "games/lavafloor/Markers.h"
#include "games/lavafloor/race/RaceScenes.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

// Lays out a course and races bots on it. A test calls Build first, then AddBot for each racer,
// then StartAll; the groups collect in the rules that RaceRules::current points to.
class BotCourse : public RaceTest {
 protected:
  void TearDown() override {
    // The static pointer refers to a member of this fixture, so it is cleared while that member
    // still exists.
    RaceRules::current = nullptr;
    RaceTest::TearDown();
  }

  /// A floor 80 units long along +z, and a course of groups built by `lay` on it.
  void Build(const std::function<void(Node)>& lay) {
    Physics3D::gravity = {0, -50, 0};
    RaceRules::current = &rules;
    Show([&](Node root) {
      // The box is 2 high and centred at y -1, so its top lies at y 0, the height at which the
      // groups are placed. Along z it reaches from -10 to 70.
      root.AddChild("Floor").Add<BoxCollider3D>(Vec3(40, 2, 80)).center = {0, -1, 30};
      lay(root);
    });
  }

  // Appends to the course, so the order of the calls is the order in which the bots run. A group
  // without waypoints of its own is reached at its node's position.
  WaypointGroup& Group(Node root, Vec3 at, WaypointAction action = WaypointAction::GO) {
    auto& group = root.AddChild("Group").SetPosition(at).Add<WaypointGroup>();
    group.actionOnReach = action;
    rules.course.push_back(group);
    return group;
  }

  WaypointGroup& FinishGroup(Node root, Vec3 at, int places) {
    WaypointGroup& group = Group(root, at, WaypointAction::WAIT);
    group.type = WaypointType::GROUP;
    group.isFinish = true;
    for (int i = 0; i < places; ++i) {
      // The places are children of the group, 3 units apart and starting at x -3: two places stand
      // at -3 and 0 from its centre.
      group.waypoints.push_back({group.Object().AddChild("Place").SetPosition({i * 3.0f - 3, 0, 0})});
    }
    return group;
  }

  Bot& AddBot(Vec3 at) {
    const Node node = Stage::Active().Root().AddChild("Bot").SetPosition(at);
    // Comes before the outfit is looked up on the node further down. The starting point doubles as
    // the place to which lava sends the bot back.
    BuildRacerBody(node);
    auto& bot = node.Add<Bot>();
    bot.groundCheck = node.AddChild("Feet");
    bot.groundDistance = 0.3f;
    bot.waypointDistanceOffset = 1;
    bot.spawnPosition = at;
    bot.playerOutfit = node.Get<PlayerOutfit>();
    bots.push_back(bot);
    return bot;
  }

  void StartAll() {
    // Gives the new nodes two frames before they are used. Each bot is dressed before it starts,
    // and the tests then read the race through its animator.
    Frames(2);
    for (const Ref<Bot>& bot : bots) {
      bot->SetOutfit();
      bot->StartGame();
    }
  }

  Rules rules;
  std::vector<Ref<Bot>> bots;
};

TEST_F(BotCourse, BotsRunTheCourseToDifferentFinishPlacesAndOnceThePlacesRunOutAnyWillDo) {
  Build([&](Node root) {
    Group(root, {0, 0, 15});
    FinishGroup(root, {0, 0, 40}, 2);
  });
  // The list is static and shared by all bots, so choices left by an earlier test would narrow
  // what these can wear.
  Bot::outfitsSelected.clear();
  for (int i = 0; i < 3; ++i) AddBot({i * 2.0f - 2, 0.05f, 0});
  StartAll();
  ASSERT_TRUE(StepUntil(
      [&] { return std::ranges::all_of(bots, [](auto& bot) { return !bot->animator->GetBool("walk"); }); }, 20));
  const WaypointGroup& finish = *rules.course.back();
  EXPECT_FALSE(finish.waypoints[0].active);
  EXPECT_FALSE(finish.waypoints[1].active);
  // Rounding to whole units makes bots sent to the same place count as one spot, so the size of
  // the set is the number of different places taken.
  std::set<std::pair<int, int>> spots;
  for (const Ref<Bot>& bot : bots) {
    EXPECT_NEAR(bot->Object().WorldPosition().z, 40, 2.5f);
    spots.insert({std::lround(bot->waypointPos.x), std::lround(bot->waypointPos.z)});
  }
  EXPECT_EQ(spots.size(), 2u) << "two places for three bots: the third shares one, and draws from no empty list";
}

TEST_F(BotCourse, LavaSendsABotBackToItsSpawnAndTheFirstGroupButAFinishedBotStaysDown) {
  Build([&](Node root) {
    Group(root, {0, 0, 30});
    Group(root, {0, 0, 50}, WaypointAction::WAIT);
    // Two units deep around z 20, the lava lies between the spawn and the first group at 30, so
    // the bot dies before it has reached anything.
    const Node lava = root.AddChild("Lava").SetPosition({0, 1, 20});
    lava.Add<TriggerReference>(TriggerReference::Triggers::LAVA);
    lava.Add<BoxCollider3D>(Vec3(40, 2, 2)).isTrigger = true;
  });
  Bot& bot = AddBot({0, 0.05f, 0});
  StartAll();
  ASSERT_TRUE(StepUntil([&] { return bot.animator->GetBool("dead"); }, 5));
  EXPECT_EQ(bot.currentWaypoint, 0);
  EXPECT_TRUE(bot.rb3d->type == Body3D::Type::Kinematic);
  Step(BasePlayer::RESPAWN_SECONDS + 0.1);
  EXPECT_FALSE(bot.animator->GetBool("dead"));
  EXPECT_LT(bot.Object().WorldPosition().z, 5) << "back at the spawn, running again";
  EXPECT_TRUE(bot.canMove);

  // A finished bot that dies is not revived.
  ASSERT_TRUE(StepUntil([&] { return bot.animator->GetBool("dead"); }, 5));
  // Set by hand while the bot lies dead, so that the pending respawn finds it finished: the dead
  // animation ends, but the bot may not move again.
  bot.finished = true;
  Step(BasePlayer::RESPAWN_SECONDS + 0.1);
  EXPECT_FALSE(bot.animator->GetBool("dead"));
  EXPECT_FALSE(bot.canMove);
}

TEST_F(BotCourse, APlatformsEntryCountsOnceARideAndItsExitOnlyWhileRiding) {
  Ref<WaypointGroup> onPlatform;
  Node entry, exit;
  Build([&](Node root) {
    Group(root, {0, 0, 10});
    Group(root, {0, 0, 20});
    Group(root, {0, 0, 30});
    Group(root, {0, 0, 40});
    Group(root, {0, 0, 60}, WaypointAction::WAIT);
    // Built without Group, so it is not part of the course: a bot is sent here by the entry marker
    // alone.
    onPlatform = root.AddChild("Riding").SetPosition({0, 0, 25}).Add<WaypointGroup>();
    onPlatform->actionOnReach = WaypointAction::WAIT;
    entry = root.AddChild("Entry").SetPosition({0, 1, 50});
    entry.Add<TriggerReference>(TriggerReference::Triggers::ROTATORY_ENTER);
    entry.Add<WaypointReference>().waypoint = onPlatform;
    entry.Add<BoxCollider3D>(Vec3(2, 2, 2)).isTrigger = true;
    exit = root.AddChild("Exit").SetPosition({0, 1, 55});
    exit.Add<TriggerReference>(TriggerReference::Triggers::ROTATORY_EXIT);
    exit.Add<BoxCollider3D>(Vec3(2, 2, 2)).isTrigger = true;
  });
  Bot& bot = AddBot({20, 0.05f, 0});
  StartAll();
  Frames(2);
  // The entry moves the count from 1 to 2 on the first pass and not again on the second. The exit
  // then makes it 3, and a later exit without a ride leaves it there.
  bot.currentWaypoint = 1;
  // Into the entry, out of it and in again, as a bot that jumps as it enters can drop back.
  for (int pass = 0; pass < 2; ++pass) {
    // At x 20 the bot is clear of both triggers, which reach one unit to either side of x 0. The
    // step lets the physics see it leave before it enters again.
    bot.Object().SetWorldPosition({20, 0.05f, 0});
    Step(0.1);
    bot.Object().SetWorldPosition({0, 0.05f, 50});
    Step(0.1);
  }
  EXPECT_TRUE(bot.IsRiding());
  EXPECT_EQ(bot.currentWaypoint, 2);
  EXPECT_EQ(bot.waypoint, onPlatform);
  bot.Object().SetWorldPosition({0, 0.05f, 55});
  Step(0.1);
  EXPECT_FALSE(bot.IsRiding());
  EXPECT_EQ(bot.currentWaypoint, 3);
  bot.Object().SetWorldPosition({20, 0.05f, 0});
  Step(0.1);
  bot.Object().SetWorldPosition({0, 0.05f, 55});
  Step(0.1);
  EXPECT_EQ(bot.currentWaypoint, 3) << "an exit without a ride counts nothing";
}

TEST_F(BotCourse, AWaitingBotBumpedByAnotherStandsWhereTheBumpLeftIt) {
  Build([&](Node root) { Group(root, {0, 0, 10}, WaypointAction::WAIT); });
  Bot& first = AddBot({0, 0.05f, 0});
  Bot& second = AddBot({0.5f, 0.05f, -12});
  StartAll();
  // The second runs into the first, which is already waiting where both are sent.
  ASSERT_TRUE(StepUntil([&] { return glm::length(second.rb3d->velocity) < 1; }, 5));
  Step(2);
  for (const Bot* bot : {&first, &second}) {
    // Speed is measured along the floor, as gravity still acts on y. A bot that kept a bump's push
    // would slide on.
    EXPECT_NEAR(glm::length(Vec2(bot->rb3d->velocity.x, bot->rb3d->velocity.z)), 0, 1e-3);
    EXPECT_LT(glm::distance(bot->Object().WorldPosition(), Vec3(0, 0, 10)), 3);
  }
}

TEST_F(BotCourse, AWaitingBotPushedOutOfReachOfItsPointWalksBackToIt) {
  Build([&](Node root) { Group(root, {0, 0, 10}, WaypointAction::WAIT); });
  Bot& bot = AddBot({0, 0.05f, 0});
  StartAll();
  ASSERT_TRUE(StepUntil([&] { return !bot.animator->GetBool("walk"); }, 5));
  // As the crowd at a point on a turning platform shoves one towards the rim.
  bot.Object().SetWorldPosition({3, 0.05f, 12});
  // The push leaves the bot about 3.6 units from its point, well past the offset of 1, so it has
  // to start walking again. One second is enough to bring it back and stop it.
  Step(1);
  EXPECT_LE(glm::distance(bot.Object().WorldPosition(), Vec3(0, 0, 10)), bot.waypointDistanceOffset + 0.1f);
  EXPECT_NEAR(glm::length(Vec2(bot.rb3d->velocity.x, bot.rb3d->velocity.z)), 0, 1e-3) << "and waits there";
}

TEST_F(BotCourse, AFinishedBotLetsOthersThroughAndABotAtAChestOnlyRemovesIt) {
  Node chest;
  Build([&](Node root) {
    Group(root, {0, 0, 30}, WaypointAction::WAIT);
    // The chest stands before the finish line, so the bot meets it on the way. It vanishes, but
    // its 50 coins are not paid into the child's purse.
    chest = root.AddChild("Chest").SetPosition({0, 1, 12});
    chest.Add<TriggerReference>(TriggerReference::Triggers::CHEST);
    chest.Add<Chest>(50);
    chest.Add<BoxCollider3D>(Vec3(2, 2, 2)).isTrigger = true;
    const Node line = root.AddChild("Finish").SetPosition({0, 1, 20});
    line.Add<TriggerReference>(TriggerReference::Triggers::FINISH);
    line.Add<BoxCollider3D>(Vec3(40, 2, 1)).isTrigger = true;
  });
  MoneySystem::Instance().SetCoins(0);
  rules.scores = {5, 10};
  Bot& bot = AddBot({0, 0.05f, 0});
  StartAll();
  ASSERT_TRUE(StepUntil([&] { return bot.finished; }, 10));
  EXPECT_FALSE(chest);
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), 0);
  EXPECT_EQ(bot.GetCurrentScore(), 10);
  // Held in place as a kinematic body and with its capsule turned into a trigger, the finished bot
  // no longer blocks those behind it.
  EXPECT_TRUE(bot.rb3d->type == Body3D::Type::Kinematic);
  EXPECT_TRUE(bot.capsuleCollider->isTrigger);
  EXPECT_FALSE(bot.canMove);
}

TEST_F(BotCourse, AJumpMarkerAddsARandomForceWithinItsRange) {
  Build([&](Node root) {
    Group(root, {0, 0, 30}, WaypointAction::WAIT);
    const Node marker = root.AddChild("Jump").SetPosition({0, 1, 8});
    marker.Add<TriggerReference>(TriggerReference::Triggers::JUMP);
    marker.Add<BoxCollider3D>(Vec3(40, 2, 1)).isTrigger = true;
  });
  Bot& bot = AddBot({0, 0.05f, 0});
  bot.jumpForce = 20;
  bot.jumpForceRandMin = 2;
  bot.jumpForceRandMax = 4;
  StartAll();
  float highest = 0;
  // The upward speed peaks for a moment, so it is sampled every frame and the highest value kept.
  for (int i = 0; i < 120; ++i) {
    Frames();
    highest = std::max(highest, bot.rb3d->velocity.y);
  }
  // The jump gives 20 plus 2 to 4, so 22 to 24. With a gravity of 50, a step of 0.02 seconds would
  // take off 1, which is why the lower bound is 21.
  EXPECT_GE(highest, 21) << "gravity takes a little within the step";
  EXPECT_LE(highest, 24);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
