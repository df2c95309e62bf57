/*
 * Checks how peers meet in sessions, share state, call each other and hand objects over, with a
 * relay and without one. The cases add peers, run frames until joins and spawns have arrived, then
 * compare the copies that different runners hold of one object. Two frames make one tick here, so
 * six frames give three ticks. Player numbers follow the order of joining, and the ids of spawned
 * objects are built from them.
 */
#include "Peers.h"
#include "engine/runtime/Overlay.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

using Sessions = Peers;

TEST_F(Sessions, MeetByMapAndVersionAndNumberThePlayers) {
  // Versions 1.10.2 and 11.0.2 both send 1102.
  Peer& first = Add();
  Peer& second = Add();
  Peer& otherMap = Add(GameMode::Shared, {{"map", 3}, {"version", 1102}});
  Peer& otherVersion = Add(GameMode::Shared, {{"map", 2}, {"version", 1103}});
  ASSERT_TRUE(RunUntil([&] { return AllRunning(); }));
  EXPECT_TRUE(first.task->Ok());
  // Map 2 with 1102, map 3 with 1102 and map 2 with 1103 are three sessions, so the last two peers
  // are alone and masters.
  EXPECT_EQ(relay->SessionCount(), 3u);
  EXPECT_EQ(first.runner->LocalPlayer(), 1u);
  EXPECT_EQ(second.runner->LocalPlayer(), 2u);
  EXPECT_TRUE(first.runner->IsMaster());
  EXPECT_FALSE(second.runner->IsMaster());
  EXPECT_TRUE(otherMap.runner->IsMaster() && otherVersion.runner->IsMaster());
  EXPECT_TRUE(Runtime::IsWaitingForOutside());  // The driver's clock keeps to real time while a session is open.
  Run(3);
  EXPECT_THAT(first.heard, ElementsAre("joined 1", "joined 2"));
  EXPECT_THAT(second.heard, ElementsAre("joined 1", "joined 2"));
  EXPECT_THAT(otherMap.heard, ElementsAre("joined 1"));
  // The scene's counter belongs to the master, and the joiner's call reached it.
  EXPECT_EQ(first.SceneCounter()->count, 2);
  // One counted by the master as its counter spawned, one by the second peer's joined call.
  EXPECT_EQ(second.SceneCounter()->count, 2);
  EXPECT_FALSE(second.SceneCounter()->HasStateAuthority());

  // A session that is closed, or full, takes nobody else; ids are never reused.
  first.runner->CloseSession();
  // Lets the relay handle the close before the next peer asks to join.
  Run();
  Peer& late = Add();
  ASSERT_TRUE(RunUntil([&] { return late.runner->IsRunning(); }));
  EXPECT_TRUE(late.runner->IsMaster());
  EXPECT_EQ(late.SceneCounter()->count, 1);
  DestroyNow(late.Object());
  std::erase(peers, &late);
  // One peer more than a session holds: 21 where 20 fit, so the last but one is player 20 and the
  // last begins a session as player 1.
  for (int i = 0; i <= MAX_PLAYERS; ++i) Add();
  ASSERT_TRUE(RunUntil([&] { return AllRunning(); }));
  EXPECT_EQ(peers[peers.size() - 2]->runner->LocalPlayer(), 20u);
  EXPECT_EQ(peers.back()->runner->LocalPlayer(), 1u);
  EXPECT_EQ(relay->SessionCount(), 5u);  // The closed one, the other map and version, the full one, the new one.
}

TEST_F(Sessions, SpreadOverWorkersTheyMeetAsOnOneRelay) {
  relay.emplace(Server::Relay::Options{.workers = 3});
  address = Address();
  realTime = std::chrono::milliseconds(3);
  // Even places play map 0 and odd ones map 1, so each session has three players.
  for (int i = 0; i < 6; ++i) Add(GameMode::Shared, {{"map", i % 2}}).spawnOnJoin = true;
  ASSERT_TRUE(RunUntil([&] {
    return std::ranges::all_of(peers,
                               [](Peer* peer) { return peer->BadgeOf(1) && peer->BadgeOf(2) && peer->BadgeOf(3); });
  }));
  EXPECT_EQ(relay->SessionCount(), 2u);
  EXPECT_TRUE(RunUntil(
      [&] { return std::ranges::all_of(peers, [](Peer* peer) { return peer->SceneCounter()->count == 3; }); }));
  peers[5]->BadgeOf(3)->cheer(1);
  ASSERT_TRUE(RunUntil([&] { return peers[1]->BadgeOf(3)->cheers == 1; }));
  EXPECT_EQ(peers[0]->BadgeOf(3)->cheers, 0);  // The other map's session.

  // The master leaves: its avatar goes, and a newcomer takes the seat it left.
  DestroyNow(peers[0]->Object());
  // From here the places shift by one: peers[1] is the former peers[2], which also plays map 0.
  peers.erase(peers.begin());
  ASSERT_TRUE(RunUntil([&] { return !peers[1]->BadgeOf(1) && peers[1]->runner->Master() == 2; }));
  Peer& late = Add(GameMode::Shared, {{"map", 0}});
  ASSERT_TRUE(RunUntil([&] { return late.runner->IsRunning(); }));
  // The seat is free again but the number 1 is not: the newcomer is the fourth to join.
  EXPECT_EQ(late.runner->LocalPlayer(), 4u);
  EXPECT_EQ(relay->SessionCount(), 2u);
}

TEST_F(Sessions, LateJoinersSeeTheStateAndTheirCallbacksRun) {
  Peer& owner = Add();
  owner.spawnOnJoin = true;
  ASSERT_TRUE(RunUntil([&] { return owner.avatar.Get() != nullptr; }));
  const Ref<Badge> mine = owner.avatar->Object().Get<Badge>();
  mine->name.Set("Ana Beatriz");
  mine->marks.Set(4, 40);
  mine->marks.Set(2, 20);
  mine->seats.Set(23, {7, 1});
  mine->counting = true;
  Run(30);
  EXPECT_THAT(mine->names, ElementsAre("Ana Beat"));  // Cut to the capacity, and called back on the owner too.
  // Thirty frames hold 15 ticks, each raising the score once; the bound allows for one fewer.
  EXPECT_GE(mine->scores.size(), 14u);
  mine->counting = false;
  // Counting stops before the joiner comes, so that the score stands still while the copies are
  // compared.
  Run(2);

  Peer& joiner = Add();
  joiner.spawnOnJoin = true;
  ASSERT_TRUE(RunUntil([&] { return joiner.avatar && joiner.BadgeOf(1) && owner.BadgeOf(2); }));
  const Ref<Badge> seen = joiner.BadgeOf(1);
  EXPECT_EQ(seen->name.Get(), "Ana Beat");
  EXPECT_EQ(seen->score, mine->score);
  EXPECT_EQ(seen->marks.Count(), 2u);
  // The pair written first is first, though its key 4 is greater than 2.
  EXPECT_EQ(seen->marks.At(0), std::pair(4, 40));
  EXPECT_EQ(seen->seats.Get(23), (NetEntityId{7, 1}));
  EXPECT_EQ(seen->Object().Position(), (Vec3{1, 2, 3}));
  Run();
  EXPECT_THAT(seen->names, ElementsAre("Ana Beat"));
  // One callback with the current score, and none for the values that passed before the join.
  EXPECT_THAT(seen->scores, ElementsAre(mine->score.Get()));
  EXPECT_EQ(seen->ticks, 0);  // Only the authority ticks.
  EXPECT_FALSE(seen->HasStateAuthority());
  EXPECT_EQ(joiner.runner->FindBehaviour(seen->Id()), Ref<NetworkBehaviour>(seen.Get()));

  // A write without the authority lasts until the authority's next state.
  seen->name.Set("Eu");
  Run();
  EXPECT_EQ(seen->name.Get(), "Eu");
  mine->score = 100;
  Run(3);
  // The owner wrote only its score, yet the state that brings it restores the name as well.
  EXPECT_EQ(seen->name.Get(), "Ana Beat");
  EXPECT_EQ(seen->score, 100);

  // Stale and unknown ids find nothing.
  const NetEntityId id = seen->Id();
  EXPECT_FALSE(joiner.runner->FindBehaviour({id.object, 9}));
  EXPECT_FALSE(joiner.runner->FindBehaviour({}));
  EXPECT_TRUE(owner.runner->Despawn(owner.avatar));
  Run(2);
  EXPECT_FALSE(joiner.runner->FindBehaviour(id));
  EXPECT_FALSE(joiner.BadgeOf(1));
  // Player 1 has no object left, so there is nothing to despawn and the answer is false.
  EXPECT_FALSE(joiner.runner->Despawn(joiner.runner->GetPlayerObject(1)));

  // An object that its authority destroys without despawning goes everywhere too.
  const Ref<NetworkObject> crate = owner.runner->Spawn("Net/Crate");
  Run(2);
  ASSERT_TRUE(joiner.runner->FindObject(crate->Id()));
  const uint32_t crateId = crate->Id();
  Destroy(crate->Object());
  Run(3);
  EXPECT_FALSE(joiner.runner->FindObject(crateId));
}

TEST_F(Sessions, ChangeCallbacksRunOnceAFrameAndAWriteInOneWaits) {
  Peer& peer = Add(GameMode::Single);
  Run();
  const Ref<NetworkObject> crate = peer.runner->Spawn("Net/Crate");
  const Ref<Badge> badge = crate->Object().Get<Badge>();
  EXPECT_EQ(badge->score, 7);
  badge->score = 8;
  // Two writes in one frame give one callback, with the last value; the default of 7 gave none.
  badge->score = 9;
  Run();
  EXPECT_THAT(badge->scores, ElementsAre(9));
  // The score's callback writes another property: its callback comes in the next pass, not in this one.
  badge->echo = true;
  badge->score = 10;
  Run();
  EXPECT_THAT(badge->scores, ElementsAre(9, 10));
  // Score's callback has set relayed to 100 by now, but relayed's own callback waits for the next
  // frame.
  EXPECT_TRUE(badge->relays.empty());
  Run();
  EXPECT_THAT(badge->relays, ElementsAre(100));
  // Without a NetworkObject beside it, a badge can be neither read, written nor called.
  Badge& plain = Node::Create("Loose").Add<Badge>();
  EXPECT_THROW(plain.score.Get(), std::logic_error);
  EXPECT_THROW(plain.score = 1, std::logic_error);
  EXPECT_THROW(plain.cheer(1), std::logic_error);
  // Registered with Templates, but neither in the runner's list nor carrying a NetworkObject.
  EXPECT_THROW(peer.runner->Spawn("Net/Plain"), std::invalid_argument);
  EXPECT_THROW(badge->shout(std::numeric_limits<float>::infinity()), std::invalid_argument);
}

TEST_F(Sessions, CallsReachEveryPeerOrTheAuthorityAlone) {
  for (int i = 0; i < 4; ++i) Add().spawnOnJoin = true;
  ASSERT_TRUE(RunUntil([&] {
    return std::ranges::all_of(
        peers, [](Peer* peer) { return peer->BadgeOf(1) && peer->BadgeOf(2) && peer->BadgeOf(3) && peer->BadgeOf(4); });
  }));
  // The badge belongs to player 1, not to the caller: a call to everyone needs no authority.
  peers[2]->BadgeOf(1)->cheer(2);
  EXPECT_EQ(peers[2]->BadgeOf(1)->cheers, 2);  // At once on the caller.
  Run(2);
  // The caller counted its cheer at once and must not count it again when the call goes round: 2,
  // not 4.
  for (Peer* peer : peers) EXPECT_EQ(peer->BadgeOf(1)->cheers, 2);

  // To the authority: the master's counter, called from another peer, and from the master itself.
  peers[3]->SceneCounter()->set(42, 0x1234'5678'9ABCull);
  // Unlike cheer, this call does not run on the caller when another peer has the authority.
  EXPECT_EQ(peers[3]->SceneCounter()->sets, 0);
  Run(3);
  EXPECT_EQ(peers[0]->SceneCounter()->sets, 1);
  EXPECT_EQ(peers[0]->SceneCounter()->lastId, 0x1234'5678'9ABCull);
  EXPECT_EQ(peers[0]->SceneCounter()->lastSender, 4u);  // The body knows who called.
  // Outside a call there is no sender, which reads as 0.
  EXPECT_EQ(peers[0]->runner->CallSender(), 0u);
  for (Peer* peer : peers) EXPECT_EQ(peer->SceneCounter()->count, 42);
  for (int i : {1, 2}) EXPECT_EQ(peers[i]->SceneCounter()->sets, 0);
  // The master has the authority itself, so the body runs at once, without a frame.
  peers[0]->SceneCounter()->set(5, 1);
  EXPECT_EQ(peers[0]->SceneCounter()->sets, 2);
  EXPECT_EQ(peers[0]->SceneCounter()->lastSender, 1u);
  Run(3);
  for (int i : {1, 2, 3}) EXPECT_EQ(peers[i]->SceneCounter()->sets, 0);
}

TEST_F(Sessions, TheMasterHandsOverAndALeaversAvatarGoesEverywhere) {
  Peer& master = Add();
  master.spawnOnJoin = true;
  ASSERT_TRUE(RunUntil([&] { return master.avatar.Get() != nullptr; }));
  const Ref<NetworkObject> crate = master.runner->Spawn("Net/Crate");
  const uint32_t crateId = crate->Id();
  std::vector<Peer*> others;
  for (int i = 0; i < 15; ++i) others.push_back(&Add());
  ASSERT_TRUE(RunUntil([&] {
    return std::ranges::all_of(others,
                               [&](Peer* peer) { return peer->BadgeOf(1) && peer->runner->FindObject(crateId); });
  }));

  DestroyNow(master.Object());  // Leaves at once, with a normal shutdown.
  std::erase(peers, &master);
  int frames = 0;
  // The avatar was the master's first spawn, hence object 1; the crate came second. The avatar,
  // spawned for its player, must go, while the crate has no input authority and passes to the next
  // master.
  while (frames < 60 && std::ranges::any_of(others, [&](Peer* peer) {
           return bool(peer->runner->FindObject(1u << OBJECT_BITS | 1));
         })) {
    Run(), ++frames;
  }
  EXPECT_LT(frames, 60);
  for (Peer* peer : others) {
    EXPECT_EQ(peer->runner->Master(), 2u);
    EXPECT_EQ(peer->heard.back(), "left 1 with object");  // The record could still be read.
    const Ref<NetworkObject> kept = peer->runner->FindObject(crateId);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->StateAuthority(), 2u);
    EXPECT_EQ(peer->SceneCounter()->NetObject().StateAuthority(), 2u);
  }
  // The new master ticks the crate, and the others see it.
  const Ref<Badge> crateBadge = others[0]->runner->FindObject(crateId)->Object().Get<Badge>();
  crateBadge->counting = true;
  Run(10);
  crateBadge->counting = false;
  Run(3);
  EXPECT_GT(crateBadge->score, 7);
  EXPECT_EQ(others[5]->runner->FindObject(crateId)->Object().Get<Badge>()->score, crateBadge->score);
}

TEST_F(Sessions, AnObjectWhoseAuthorityLeftCanBeTakenByTheMaster) {
  Peer& a = Add();
  Peer& b = Add();
  Peer& c = Add();
  ASSERT_TRUE(RunUntil([&] { return AllRunning(); }));
  // The crate is steered by player 2, so it stays when its spawner leaves, but without a state
  // authority.
  c.runner->Spawn("Net/Crate", {}, {}, 2);
  Run(3);
  DestroyNow(c.Object());
  std::erase(peers, &c);
  Run(3);
  const Ref<NetworkObject> orphan = a.runner->FindObject(3u << OBJECT_BITS | 1);
  ASSERT_TRUE(orphan);
  EXPECT_EQ(orphan->StateAuthority(), 0u);
  // Steering the crate is not enough: b is not the master, so it is refused.
  EXPECT_FALSE(b.runner->TakeStateAuthority(b.runner->FindObject(orphan->Id())));
  EXPECT_TRUE(a.runner->TakeStateAuthority(orphan));
  EXPECT_TRUE(orphan->HasStateAuthority());
  orphan->Object().Get<Badge>()->score = 11;
  Run(3);
  EXPECT_EQ(b.runner->FindObject(orphan->Id())->StateAuthority(), 1u);
  EXPECT_EQ(b.runner->FindObject(orphan->Id())->Object().Get<Badge>()->score, 11);
}

TEST_F(Sessions, SingleModeOffersTheSameWithoutANetwork) {
  relay.reset();
  Peer& peer = Add(GameMode::Single);
  peer.spawnOnJoin = true;
  Run();
  ASSERT_TRUE(peer.task->Ok());
  EXPECT_TRUE(peer.runner->IsMaster());
  EXPECT_THAT(peer.heard, ElementsAre("joined 1"));
  ASSERT_TRUE(peer.avatar);
  const Ref<Badge> badge = peer.BadgeOf(1);
  EXPECT_TRUE(badge->HasInputAuthority() && badge->HasStateAuthority());
  EXPECT_EQ(peer.SceneCounter()->count, 1);
  badge->counting = true;
  badge->cheer(1);
  peer.SceneCounter()->set(3, 9);
  // Six frames are three ticks: score, ticks and presses each end at 3.
  Run(6);
  EXPECT_EQ(badge->cheers, 1);
  EXPECT_EQ(peer.SceneCounter()->count, 3);
  EXPECT_EQ(badge->ticks, 3);
  EXPECT_THAT(badge->scores, ElementsAre(1, 2, 3));
  // Input once a tick, for the object it steers; an object without an input authority gets none.
  EXPECT_THAT(badge->presses, ElementsAre(1, 2, 3));
  const Ref<Badge> crate = peer.runner->Spawn("Net/Crate")->Object().Get<Badge>();
  // One tick, in which the crate reads a Stick of zeros.
  Run(2);
  EXPECT_THAT(crate->presses, ElementsAre(0));
  EXPECT_FALSE(Runtime::IsWaitingForOutside());
  peer.runner->Shutdown();
  EXPECT_THAT(peer.heard, ElementsAre("joined 1", "shutdown 0"));
  Run();
  EXPECT_FALSE(peer.avatar);
}

TEST_F(Sessions, TicksKeepTheEnginesClockAndStopWhilePaused) {
  Peer& peer = Add(GameMode::Single);
  Run();
  std::vector<int> perFrame;
  for (int i = 0; i < 60; ++i) Run(), perFrame.push_back(peer.runner->TicksThisFrame());
  // Half the frames have one tick and half none, which makes 30 ticks a second.
  EXPECT_EQ(std::ranges::count(perFrame, 1), 30);
  EXPECT_EQ(std::ranges::count(perFrame, 0), 30);
  const int64_t before = peer.runner->Tick();
  Overlay::Open("advert", [](Node) {});
  Run(60);
  EXPECT_EQ(peer.runner->Tick(), before);
  Overlay::Close();
  // Run would step by 1/60, so relay and engine are driven by hand here. One long frame catches up
  // in several ticks: 0.1 seconds hold three of 1/30.
  relay->Poll(0);
  runtime->Step(0.1);
  EXPECT_EQ(peer.runner->TicksThisFrame(), 3);
}

}  // namespace
}  // namespace Testing
