// A peer that breaks every rule it can. The honest peers must see nothing change.
#include "Peers.h"

namespace Testing {
namespace {

using Hostile = Peers;

struct Attack {
  const char* what;
  /// What the hostile peer sends once it has joined.
  std::function<std::vector<std::string>()> messages;
  bool dropped;
};

std::string Spawn(uint32_t id, uint16_t templateIndex, const std::vector<int32_t>& words) {
  Writer out;
  out.Kind(Message::Spawn).U32(id).U16(templateIndex).U32(0).U16(uint16_t(words.size()));
  for (const int32_t word : words) out.I32(word);
  return out.Take();
}

/// A crate's words: a name of eight, a score, a flag, 16 pairs, 24 ids, the relayed score.
std::vector<int32_t> Crate() { return std::vector<int32_t>(9 + 1 + 1 + 33 + 48 + 1, 0); }

// Each case joins a fresh raw peer to the same session, sends its messages and compares the honest
// peers with the values set up here. The cases share one session, so damage by one would show in
// those after it as well.
TEST_F(Hostile, ChangesNothingAndIsDroppedForWhatWouldBreakOthers) {
  Peer& owner = Add();
  owner.spawnOnJoin = true;
  Peer& watcher = Add();
  ASSERT_TRUE(RunUntil([&] { return owner.avatar && watcher.BadgeOf(1); }));
  owner.avatar->Object().Get<Badge>()->score = 5;
  Run(3);
  const uint32_t avatar = owner.avatar->Id();
  const std::string table = owner.runner->SessionTable();
  // The cases capture this by reference and read it when messages() is called, so it must be set
  // after the Welcome and before that call.
  uint32_t mine = 0;  // The first object of the hostile peer, a new player each time.

  const std::vector<Attack> attacks = {
      {"spawns under another's id", [&] { return std::vector{Spawn(1u << OBJECT_BITS | 9, 1, Crate())}; }, true},
      {"spawns what the table lacks", [&] { return std::vector{Spawn(mine, 7, Crate())}; }, true},
      {"spawns a text past its capacity",
       [&] {
         std::vector<int32_t> words(7 + Crate().size() + 8, 0);  // An avatar: its transform, badge and animator.
         // Seven words of transform come first, so word 7 is the length of the badge's name: 9
         // where 8 fit.
         words[7] = 9;
         return std::vector{Spawn(mine, 0, words)};
       },
       true},
      {"spawns a bool of 2",
       [&] {
         std::vector<int32_t> words = Crate();
         // Words 0 to 8 are the name and 9 the score, so word 10 is the flag.
         words[10] = 2;
         return std::vector{Spawn(mine, 1, words)};
       },
       true},
      {"spawns a ninth object",
       [&] {
         std::vector<std::string> all;
         // Valid crates under the peer's own ids, mine to mine + 8, so that only their number can
         // be at fault.
         for (uint32_t i = 0; i < 9; ++i) all.push_back(Spawn(mine + i, 1, Crate()));
         return all;
       },
       true},
      {"writes a bool of 2 into its own object",
       [&] {
         // The crate is spawned first, so the write comes from the object's own authority and only
         // its value is wrong.
         return std::vector{Spawn(mine, 1, Crate()),
                            Writer().Kind(Message::State).Varint(1).Varint(mine).Varint(1).Varint(10).Signed(2).Take()};
       },
       true},
      {"sends over 4 KB", [&] { return std::vector{std::string(5000, char(Message::State))}; }, true},
      {"floods",
       [&] {
         Writer filler;
         filler.Kind(Message::State).Varint(1).Varint(999).Varint(160);
         for (int i = 0; i < 160; ++i) filler.Varint(1).Signed(1 << 30);
         // Sent back to back before a frame runs: 70 messages of 160 words are 11,200 words.
         return std::vector(70, filler.Take());
       },
       true},
      {"calls with a number that is not finite",
       [&] {
         // A NetCall refuses an infinite float at the caller, so a number of this sort is written
         // as raw bytes instead.
         const float nan = std::numeric_limits<float>::quiet_NaN();
         return std::vector{Writer().Kind(Message::Call).U32(avatar).U16(1).U16(2).U8(0).Raw(&nan, 4).Take()};
       },
       true},
      {"calls with arguments of the wrong size",
       [&] { return std::vector{Writer().Kind(Message::Call).U32(avatar).U16(1).U16(1).U8(0).Take()}; }, true},
      {"sends what only the relay says",
       [&] { return std::vector{Writer().Kind(Message::PlayerLeft).U32(1).U32(3).Take()}; }, true},
      {"sends a malformed message", [&] { return std::vector{std::string(1, char(Message::Despawn))}; }, true},
      {"writes another's state",
       [&] {
         // Word 16 is the avatar's score: 7 words of transform and 9 of name come before it.
         return std::vector{
             Writer().Kind(Message::State).Varint(1).Varint(avatar).Varint(1).Varint(16).Signed(99).Take(),
             Writer().Kind(Message::State).Varint(1).Varint(1).Varint(1).Varint(0).Signed(99).Take()};
       },
       false},
      {"despawns another's object", [&] { return std::vector{Writer().Kind(Message::Despawn).U32(avatar).Take()}; },
       false},
      {"claims another's player or object",
       [&] {
         // The first claim gives player 1 an object that the sender does own; the second gives the
         // sender's own player an object of player 1.
         return std::vector{Spawn(mine, 1, Crate()), Writer().Kind(Message::PlayerObject).U32(1).U32(mine).Take(),
                            Writer().Kind(Message::PlayerObject).U32(mine >> OBJECT_BITS).U32(avatar).Take()};
       },
       false},
      {"takes an authority, not being master",
       [&] { return std::vector{Writer().Kind(Message::TakeAuthority).U32(avatar).Take()}; }, false},
      {"closes the session, not being master", [&] { return std::vector{Writer().Kind(Message::CloseSession).Take()}; },
       false},
  };

  for (const Attack& attack : attacks) {
    SCOPED_TRACE(attack.what);
    RawHost hostile;
    pumps = {[&] { hostile.Pump(); }};
    hostile.Connect(address);
    ASSERT_TRUE(RunUntil([&] { return hostile.connected; }));
    Writer join;
    // The same map and version as Add sends by default, with the honest peers' own table, so the
    // relay seats this peer in their session.
    join.Kind(Message::Join).U8(2).Text("map").I32(2).Text("version").I32(1102).Bytes(table);
    hostile.Send(join.Take());
    ASSERT_TRUE(RunUntil([&] { return !hostile.received.empty(); }));
    ASSERT_EQ(Message(hostile.received.front()[0]), Message::Welcome);
    Reader welcome(hostile.received.front());
    welcome.U8();
    const uint32_t player = welcome.U32();
    mine = player << OBJECT_BITS | 1;
    for (const std::string& message : attack.messages()) hostile.Send(message);
    Run(5);
    // An empty farewell equals no value, so a peer that is still linked compares as not dropped.
    EXPECT_EQ(hostile.farewell == uint32_t(Farewell::Dropped), attack.dropped);
    // The watcher last heard this player join, unless the relay dropped it; the number is new in
    // each round, so an older line can't match.
    EXPECT_EQ(watcher.heard.back() == fmt::format("left {}", player), attack.dropped);
    // Nothing changed for the honest peers.
    for (Peer* peer : {&owner, &watcher}) {
      EXPECT_EQ(peer->runner->FindObject(avatar)->StateAuthority(), 1u);
      EXPECT_EQ(peer->BadgeOf(1)->score, 5);
      // One from the master and one from the watcher's joined call: a raw peer makes no such call.
      EXPECT_EQ(peer->SceneCounter()->count, 2);
      EXPECT_EQ(peer->runner->Master(), 1u);
      EXPECT_FALSE(peer->runner->GetPlayerObject(player));
      EXPECT_EQ(peer->BadgeOf(1)->shouts, 0);
    }
    // Destroying the host would not tell the relay, so a peer that is still linked disconnects
    // first and is gone before the next round.
    if (!attack.dropped) enet_peer_disconnect_now(hostile.peer, 0);
    Run(2);
    pumps.clear();
  }
  relay->Poll(0);
  EXPECT_EQ(relay->PeerCount(), 2u);
  EXPECT_TRUE(owner.runner->IsRunning() && watcher.runner->IsRunning());
}

TEST_F(Hostile, AnotherProtocolIsRefused) {
  RawHost stranger;
  pumps = {[&] { stranger.Pump(); }};
  // The protocol number travels as the data of the ENet connect, so the refusal comes without a
  // Join being sent.
  stranger.Connect(address, PROTOCOL + 1);
  ASSERT_TRUE(RunUntil([&] { return stranger.farewell.has_value(); }));
  EXPECT_EQ(*stranger.farewell, uint32_t(Farewell::Refused));
  pumps.clear();
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST_F(Hostile, WorkersSeatOnlyThoseTheFrontSentWithTheirTicket) {
  // Replaces the relay of SetUp, so the address has to be read again; the workers run on threads
  // of their own and need real time in each frame.
  relay.emplace(Server::Relay::Options{.workers = 2});
  address = Address();
  realTime = std::chrono::milliseconds(3);
  const std::string table = Schema{}.Encode();
  const auto join = [&](int map, std::optional<uint64_t> ticket) {
    Writer out;
    out.Kind(Message::Join).U8(1).Text("map").I32(map).Bytes(table);
    // A request to the front has no ticket; one to a worker carries it after the table.
    if (ticket) out.U64(*ticket);
    return out.Take();
  };
  // Two seats, at the two workers: each new session goes to the less busy one.
  std::vector<std::pair<uint16_t, uint64_t>> seats;
  for (int map : {0, 1}) {
    RawHost front;
    pumps = {[&] { front.Pump(); }};
    front.Connect(address);
    ASSERT_TRUE(RunUntil([&] { return front.connected; }));
    front.Send(join(map, std::nullopt));
    ASSERT_TRUE(RunUntil([&] { return !front.received.empty(); }));
    Reader redirect(front.received.front());
    ASSERT_EQ(Message(redirect.U8()), Message::Redirect);
    // The port is read into a local first, as the order in which a call's arguments are evaluated
    // is not fixed and the ticket must be read second.
    const uint16_t port = redirect.U16();
    seats.emplace_back(port, redirect.U64());
    EXPECT_EQ(Message(front.received.front()[0]), Message::Redirect);
    // A link that asks again, to hold seats that nobody takes, is dropped.
    front.Send(join(map, std::nullopt));
    ASSERT_TRUE(RunUntil([&] { return front.farewell.has_value(); }));
    EXPECT_EQ(*front.farewell, uint32_t(Farewell::Dropped));
    EXPECT_EQ(front.received.size(), 1u);
  }
  ASSERT_NE(seats[0].first, seats[1].first);
  // The order matters: three refusals come before the valid ticket, which shows that they don't
  // use it up, and the last row needs it spent.
  const struct {
    const char* what;
    uint16_t port;
    std::optional<uint64_t> ticket;
    bool seated;
  } tries[] = {
      {"no ticket", seats[0].first, std::nullopt, false},
      {"a ticket never given", seats[0].first, seats[0].second + 1, false},
      {"another worker's ticket", seats[0].first, seats[1].second, false},
      {"its own ticket", seats[0].first, seats[0].second, true},
      {"a ticket used already", seats[0].first, seats[0].second, false},
  };
  for (const auto& attempt : tries) {
    SCOPED_TRACE(attempt.what);
    RawHost peer;
    // Takes the place of the last round's pump, whose host is gone, before Run can call it.
    pumps = {[&] { peer.Pump(); }};
    peer.Connect(fmt::format("127.0.0.1:{}", attempt.port));
    ASSERT_TRUE(RunUntil([&] { return peer.connected; }));
    peer.Send(join(0, attempt.ticket));
    ASSERT_TRUE(RunUntil([&] { return !peer.received.empty() || peer.farewell; }));
    EXPECT_EQ(!peer.received.empty() && Message(peer.received.front()[0]) == Message::Welcome, attempt.seated);
    EXPECT_EQ(peer.farewell == uint32_t(Farewell::Dropped), !attempt.seated);
    if (peer.connected) enet_peer_disconnect_now(peer.peer, 0);
    Run(2);
  }
  pumps.clear();
}

}  // namespace
}  // namespace Testing
