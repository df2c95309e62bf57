/*
 * Runs peers against a relay on a stepped clock and checks how transforms and animators travel
 * between them, then feeds one peer forged messages from a hand-driven relay. A case adds its
 * peers, waits with RunUntil until the objects it needs have arrived, acts on the owner's copy,
 * runs some frames and compares the copies elsewhere. The last case builds its messages word by
 * word, so it depends on the order of the properties in Badge and of the templates in Peers::Add.
 */
#include "Peers.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

using Components = Peers;

TEST_F(Components, TransformsAreDrawnSmoothlyBehindOnOthersAndTeleportsJump) {
  Peer& owner = Add();
  owner.spawnOnJoin = true;
  Peer& other = Add();
  ASSERT_TRUE(RunUntil([&] { return owner.avatar && other.BadgeOf(1); }));
  const Ref<Badge> mine = owner.BadgeOf(1);
  const Node seen = other.BadgeOf(1)->Object();
  int before = 0, after = 0;
  bool inside = false;
  const Ref<NetworkTransform> transform = seen.Get<NetworkTransform>();
  transform->beforeWrite = {seen, [&] { ++before, inside = true; }};
  transform->afterWrite = {seen, [&] { ++after, inside = false; }};
  EXPECT_EQ(seen.Position(), (Vec3{1, 2, 3}));

  mine->walking = 0.1f;  // 3 a second.
  std::vector<float> drawn;
  for (int i = 0; i < 60; ++i) Run(), drawn.push_back(mine->Object().Position().x);
  // The owner draws between its last two ticks, also on frames without one.
  EXPECT_TRUE(std::adjacent_find(drawn.begin() + 1, drawn.end(), [](float a, float b) { return b <= a; }) ==
              drawn.end());
  // The clock runs 30 ticks to 60 frames, so a step of 0.1 a tick is drawn as 0.05 a frame.
  EXPECT_NEAR(drawn[2] - drawn[1], 0.05f, 1e-4);
  const float lag = drawn.back() - seen.Position().x;
  // At 3 a second these bounds put the watcher between 0.07 and 0.17 seconds behind, or two to
  // five ticks.
  EXPECT_GT(lag, 0.2f);
  EXPECT_LT(lag, 0.5f);
  mine->walking = 0;
  Run(30);
  EXPECT_NEAR(seen.Position().x, mine->Object().Position().x, 1e-3);
  EXPECT_EQ(before, after);
  // The hooks have been on for 90 frames, which hold 45 ticks; more than 60 writes shows that
  // frames without a tick write too.
  EXPECT_GT(before, 60);
  EXPECT_FALSE(inside);

  const float from = seen.Position().x;
  owner.avatar->Object().Get<NetworkTransform>()->Teleport({50, 0, 0});
  EXPECT_EQ(mine->Object().Position(), (Vec3{50, 0, 0}));
  for (int i = 0; i < 30; ++i) {
    Run();
    const float x = seen.Position().x;
    // Only the two end points may be seen: a value such as 25 would mean that the jump was
    // smoothed.
    EXPECT_TRUE(x == from || x == 50) << x;
  }
  EXPECT_EQ(seen.Position().x, 50);
}

TEST_F(Components, ATransformThatChangesHandsStaysWhereItWas) {
  Peer& a = Add();
  Peer& b = Add();
  Peer& c = Add();
  Peer& d = Add();
  ASSERT_TRUE(RunUntil([&] { return AllRunning(); }));
  // One without an input authority, which passes to the new master; one whose input authority stays, which the master
  // takes.
  const uint32_t passed = a.runner->Spawn("Net/Avatar", Vec3{5, 0, 7})->Id();
  const uint32_t taken = d.runner->Spawn("Net/Avatar", Vec3{-3, 0, 2}, {}, c.runner->LocalPlayer())->Id();
  ASSERT_TRUE(RunUntil([&] { return c.runner->FindObject(passed) && c.runner->FindObject(taken); }));
  Run(10);
  for (Peer* leaver : {&a, &d}) {
    // The pointer must leave the list as well, since TearDown destroys the object of each peer
    // still in it.
    DestroyNow(leaver->Object());
    std::erase(peers, leaver);
  }
  Run(3);
  ASSERT_TRUE(b.runner->IsMaster());
  // Spawned by d for c, the object outlives d but has no state authority, and b can claim it only
  // as the master.
  ASSERT_TRUE(b.runner->TakeStateAuthority(b.runner->FindObject(taken)));
  Run(30);
  for (Peer* peer : {&b, &c}) {
    EXPECT_EQ(peer->runner->FindObject(passed)->Object().Position(), (Vec3{5, 0, 7}));
    EXPECT_EQ(peer->runner->FindObject(taken)->Object().Position(), (Vec3{-3, 0, 2}));
  }
}

TEST_F(Components, AnimatorParametersReachEveryPeer) {
  Peer& owner = Add();
  owner.spawnOnJoin = true;
  Peer& other = Add();
  ASSERT_TRUE(RunUntil([&] { return owner.avatar && other.BadgeOf(1); }));
  const Ref<NetworkAnimator> mine = owner.avatar->Object().Find("Look").Get<NetworkAnimator>();
  const Ref<NetworkAnimator> seen = other.BadgeOf(1)->Object().Find("Look").Get<NetworkAnimator>();
  std::vector<std::string> ownerHeard, otherHeard;
  for (auto [animator, heard] : {std::pair(mine, &ownerHeard), std::pair(seen, &otherHeard)}) {
    animator->onParameter.Connect(animator, [heard](const std::string& name) { heard->push_back(name); });
    animator->onTrigger.Connect(animator, [heard](const std::string& name) { heard->push_back("trigger " + name); });
    animator->onRestart.Connect(animator, [heard](const std::string& name) { heard->push_back("restart " + name); });
  }
  mine->SetFloat("Speed", 2.5f);
  mine->SetBool("Sit", true);
  mine->SetTrigger("Swim");
  mine->RestartState("Dances");
  Run(4);
  EXPECT_EQ(seen->GetFloat("Speed"), 2.5f);
  EXPECT_TRUE(seen->GetBool("Sit"));
  for (const auto* heard : {&ownerHeard, &otherHeard}) {
    EXPECT_THAT(*heard, ElementsAre("Speed", "Sit", "trigger Swim", "restart Dances"));
  }
  EXPECT_THROW(mine->SetFloat("Jump", 1), std::invalid_argument);
  EXPECT_THROW(mine->SetTrigger("Dances"), std::invalid_argument);

  // A late joiner plays none of the triggers and restarts of before it came, and each one after.
  Peer& late = Add();
  ASSERT_TRUE(RunUntil([&] { return late.BadgeOf(1) != nullptr; }));
  const Node look = late.BadgeOf(1)->Object().Find("Look");
  Run(4);
  // Played connects as its copy wakes, so a replay of the older events would have been written
  // down here.
  EXPECT_TRUE(look.Get<Played>()->heard.empty());
  EXPECT_TRUE(look.Get<NetworkAnimator>()->GetBool("Sit"));
  mine->SetTrigger("Swim");
  Run(4);
  EXPECT_THAT(look.Get<Played>()->heard, ElementsAre("trigger Swim"));
  EXPECT_THAT(owner.avatar->Object().Find("Look").Get<Played>()->heard,
              ElementsAre("trigger Swim", "restart Dances", "trigger Swim"));
}

TEST_F(Components, ReceiversDropWhatTheRelayShouldNotHaveLetThrough) {
  // A relay that lets anything through: player 2 hears of player 1's crate, then of forgeries by player 3.
  RawHost careless(uint16_t(0));
  ENetAddress at{};
  // Port 0 lets the system choose, so the real port is read back from the socket before Add copies
  // the address into a runner.
  enet_socket_get_address(careless.host->socket, &at);
  pumps = {[&] { careless.Pump(); }};
  // An id holds the player's number above OBJECT_BITS and the number of the object below: this is
  // the first object of player 1.
  const uint32_t crate = 1u << OBJECT_BITS | 1;
  careless.onReceive = [&](ENetPeer* peer, const std::string& message) {
    if (Message(message[0]) != Message::Join) return;
    Writer welcome;
    welcome.Kind(Message::Welcome).U32(2).U32(1).U16(2).U32(1).U32(2).U16(1);
    welcome.U32(crate).U16(1).U32(1).U32(0).U16(1).U16(9).I32(40);  // A score of 40.
    welcome.U16(1).U32(1).U32(crate);
    careless.Send(welcome.Take(), peer);
  };
  address = fmt::format("127.0.0.1:{}", at.port);
  Peer& peer = Add();
  ASSERT_TRUE(RunUntil([&] { return peer.runner->IsRunning(); }));
  ENetPeer* link = &careless.host->peers[0];
  // The relay names the sender right after the kind; a peer's own message to the relay has no such
  // field.
  const auto from = [](uint32_t sender, Message kind) {
    Writer out;
    out.Kind(kind).U32(sender);
    return out;
  };
  careless.Send(from(3, Message::State).Varint(1).Varint(crate).Varint(1).Varint(9).Signed(99).Take(), link);
  careless.Send(from(3, Message::Despawn).U32(crate).Take(), link);
  careless.Send(from(3, Message::PlayerObject).U32(1).U32(0).Take(), link);
  careless.Send(from(3, Message::Spawn).U32(crate + 1).U16(1).U32(0).U16(0).Take(), link);
  // Here the id does belong to player 3, but the template list has two entries, so index 9 is past
  // its end.
  careless.Send(from(3, Message::Spawn).U32(3u << OBJECT_BITS | 1).U16(9).U32(0).U16(0).Take(), link);
  Run(3);
  const Ref<NetworkObject> object = peer.runner->FindObject(crate);
  ASSERT_TRUE(object);
  EXPECT_EQ(object->Object().Get<Badge>()->score, 40);
  EXPECT_EQ(peer.runner->GetPlayerObject(1), object);
  EXPECT_FALSE(peer.runner->FindObject(crate + 1));
  EXPECT_FALSE(peer.runner->FindObject(3u << OBJECT_BITS | 1));
  // The same kind of write, sent by the object's authority, is taken: the refusal above came from
  // the sender.
  careless.Send(from(1, Message::State).Varint(1).Varint(crate).Varint(1).Varint(9).Signed(41).Take(), link);
  Run(2);
  EXPECT_EQ(object->Object().Get<Badge>()->score, 41);
  // A length beyond a text's or dictionary's capacity reads as the capacity, never past it.
  careless.Send(
      from(1, Message::State).Varint(1).Varint(crate).Varint(2).Varint(0).Signed(5000).Varint(11).Signed(900).Take(),
      link);
  // Name fills words 0 to 8, score 9 and flag 10, so word 0 is the name's length and word 11 the
  // count of marks.
  Run(2);
  EXPECT_EQ(object->Object().Get<Badge>()->name.Get().size(), 8u);
  EXPECT_EQ(object->Object().Get<Badge>()->marks.Count(), 16u);
  // The pump refers to careless, which ends with this scope.
  pumps.clear();
}

}  // namespace
}  // namespace Testing
