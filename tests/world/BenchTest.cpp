/*
 * Checks how avatars share a bench through a networked list of seats: finding a place, entering an
 * avatar's id in a slot, sitting down and standing up. The tests spawn the local avatar first and
 * then build the bench, which also spawns the list and fills `list`, so nothing may use `list`
 * before that. Results are read back through SeatsState(), where an empty id means that no avatar
 * is entered.
 */
#include "WorldTest.h"
#include "world/benches/Benches.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

class Benches : public WorldTest {
 protected:
  /// A plaza of one bench with `places` places, and its networked list.
  SeatInteractable& Bench(int places) {
    const Node bench = root.AddChild("Bench");
    auto& seat = bench.Add<SeatInteractable>();
    for (int i = 0; i < places; ++i) {
      // Places lie 2 apart along x and each exit 3 further along z: place 1 is at (2, 0, 0), its
      // exit at (2, 0.3, 3).
      seat._sitPositions.push_back(bench.AddChild("Sit").SetPosition({2.0f * i, 0, 0}));
      seat._outPositions.push_back(bench.AddChild("Out").SetPosition({2.0f * i, 0.3f, 3}));
    }
    root.AddChild("List").Add<PlazaSeatsList>()._seats = {&seat};
    list = runner->Spawn(SeatsNetworkListControll::TEMPLATE)->Object().Get<SeatsNetworkListControll>();
    Frames();
    return seat;
  }
  /// One more avatar in the session.
  Ref<Player> SpawnStranger() {
    // Strangers appear at x 0, so place 0 is the nearest to them.
    const Ref<Player> player =
        runner->Spawn("World/Player", Vec3(0, 0.5f, 0), {}, runner->LocalPlayer())->Object().Get<Player>();
    Frames();
    return player;
  }
  Ref<SeatsNetworkListControll> list;
};

TEST_F(Benches, TheNearestFreePlaceIsTakenAndAFullBenchGivesNone) {
  Player& first = SpawnOffline();
  Bench(2);
  const Ref<Player> other = SpawnStranger();

  // Along x this is 0.2 from place 1 and 2.2 from place 0.
  first.Object().SetPosition({2.2f, 0.5f, 1});
  EXPECT_EQ(list->FindFreePlace(first, 0), 1);
  first.SetPlayerState(PlayerState::SITTING);
  EXPECT_EQ(list->SeatsState().Get(1), first.Id());
  // Its own place stays its own.
  EXPECT_EQ(list->FindFreePlace(first, 0), 1);
  EXPECT_EQ(list->FindFreePlace(*other, 0), 0);
  other->SetPlayerState(PlayerState::SITTING);
  EXPECT_EQ(list->FindFreePlace(*SpawnStranger(), 0), -1);

  // One who stands up frees the place without any clean-up.
  first.SetPlayerState(PlayerState::MOVING);
  // Place 0 is nearer to the newcomer but still held by `other`, so 1 can only be the place just
  // given up.
  EXPECT_EQ(list->FindFreePlace(*SpawnStranger(), 0), 1);
}

TEST_F(Benches, TheListTakesOnlyItsOwnIndexesAndTheCallersOwnAvatar) {
  Player& own = SpawnOffline();
  Bench(1);
  for (const int32_t index : {-1, 24, 1000}) list->RPC_Set(index, own.Id());
  for (size_t i = 0; i < list->SeatsState().Size(); ++i) EXPECT_TRUE(list->SeatsState().Get(i).IsEmpty());
  // Not an avatar at all, and an id that names nothing.
  list->RPC_Set(0, list->Id());
  list->RPC_Set(0, NetEntityId{999, 0});
  EXPECT_TRUE(list->SeatsState().Get(0).IsEmpty());
  // Slot 5 is accepted although the bench has one place: the bound is the list's length, not the
  // bench's.
  list->RPC_Set(5, own.Id());
  EXPECT_EQ(list->SeatsState().Get(5), own.Id());
  list->RPC_Set(5, NetEntityId{});
  EXPECT_TRUE(list->SeatsState().Get(5).IsEmpty());
}

TEST_F(Benches, SittingAndStandingUpByAJump) {
  Player& own = SpawnOffline();
  SeatInteractable& bench = Bench(1);
  bench._outPositions.clear();
  // An exit at z 6 instead of the helper's 3 shows that the avatar is put at the listed exit.
  bench._outPositions.push_back(root.AddChild("Exit").SetPosition({0, 0.5f, 6}));
  bench.OnPlayerEnter(own);
  bench.Sit();
  EXPECT_EQ(own.State(), PlayerState::SITTING);
  Frames(3);
  EXPECT_NEAR(glm::distance(own.Object().WorldPosition(), Vec3(0, 0, 0)), 0, 0.6f);
  PlayerMovementInput::Shared().JumpInput(true);
  PlayerMovementInput::Shared().JumpInput(false);
  Step(0.1);
  EXPECT_EQ(own.State(), PlayerState::SITTING);  // Still for 200 ms.
  // Now 0.3 s after the jump, past the 200 ms.
  Step(0.2);
  EXPECT_EQ(own.State(), PlayerState::MOVING);
  EXPECT_NEAR(own.Object().WorldPosition().z, 6, 0.6f);
  EXPECT_TRUE(list->SeatsState().Get(0).IsEmpty());
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
