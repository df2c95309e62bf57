/*
 * Drives runners against a relay inside the test and checks how a start ends: joined, shut down,
 * failed or still pending. Each peer notes what its callbacks report in heard, and the exact
 * ElementsAre matches make a repeated or late report fail as surely as a missing one. Time passes
 * only through Run and RunUntil, so the order of relay changes, Add calls and frames is the
 * scenario itself.
 */
#include "Peers.h"
#include "engine/runtime/Device.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Starts = Peers;

TEST_F(Starts, StayPendingWhileTheRelayCannotBeReachedAndMeetItWhenItComes) {
  // Read before the reset, so that the relay made later can listen on the same port that the peer
  // has been trying.
  const uint16_t port = relay->Port();
  relay.reset();
  Peer& peer = Add();
  Device::SetOnline(false);
  Run(5 * 60);
  Device::SetOnline(true);
  Run(15 * 60);
  EXPECT_FALSE(peer.task->IsCompleted());
  EXPECT_THAT(peer.heard, IsEmpty());
  relay.emplace(Server::Relay::Options{.port = port});
  ASSERT_TRUE(RunUntil([&] { return peer.task->IsCompleted(); }, 3));
  EXPECT_TRUE(peer.task->Ok());
  EXPECT_THAT(peer.heard, ElementsAre("joined 1"));
}

TEST_F(Starts, EndWithOneReasonAndNothingAfter) {
  // A runner destroyed while it starts: a normal shutdown.
  relay.reset();
  Peer& starting = Add();
  Run(30);
  DestroyNow(starting.runner->Object());
  EXPECT_THAT(starting.heard, ElementsAre("shutdown 0"));
  EXPECT_TRUE(starting.task->IsCompleted());
  EXPECT_FALSE(starting.task->Ok());

  // A relay that closes its sessions: reason 1, once, and no loss of the relay after it.
  relay.emplace(Server::Relay::Options{});
  // The new relay was not given the old port, so the address is renewed before the next peer is
  // added.
  address = Address();
  Peer& running = Add();
  running.spawnOnJoin = true;
  ASSERT_TRUE(RunUntil([&] { return running.avatar.Get() != nullptr; }));
  relay->CloseSessions();
  Run(3);
  EXPECT_THAT(running.heard, ElementsAre("joined 1", "shutdown 1"));
  EXPECT_FALSE(Runtime::IsWaitingForOutside());
  EXPECT_FALSE(running.avatar);
  // Neither a second shutdown nor the loss of the relay may add to what was heard.
  running.runner->Shutdown();
  relay.reset();
  Run(60);
  EXPECT_THAT(running.heard, ElementsAre("joined 1", "shutdown 1"));
  EXPECT_THAT(starting.heard, ElementsAre("shutdown 0"));
}

TEST_F(Starts, AnOfflineCopyTakesOverInTheFrameThatTheStartIsGivenUp) {
  // As a world scene does after 16 s without a session: shut down, destroy, and start a single copy at once.
  relay.reset();
  Peer& peer = Add();
  Run(16 * 60);
  EXPECT_FALSE(peer.task->IsCompleted());
  // The task completes within this call, with no frame run in between. The destruction that
  // follows must not report a second shutdown.
  peer.runner->Shutdown();
  EXPECT_TRUE(peer.task->IsCompleted());
  DestroyNow(peer.runner->Object());
  NetworkRunner& single = peer.Object().AddChild("Single").Add<NetworkRunner>();
  single.templates = {"Net/Avatar", "Net/Crate"};
  single.AddCallbacks(&peer);
  const auto task = single.Start({.mode = GameMode::Single, .scene = peer.scene});
  // The old pointer names the runner just destroyed, so it is replaced before the next frame.
  peer.runner = &single;
  Run();
  EXPECT_TRUE(task->Ok());
  EXPECT_THAT(peer.heard, ElementsAre("shutdown 0", "joined 1"));
  EXPECT_TRUE(single.IsMaster());
  EXPECT_EQ(peer.SceneCounter()->count, 1);  // The scene's objects belong to the copy now.
}

/// A relay that answers as the test says.
struct StandIn {
  // Port 0 lets the system choose a free port, which is then read back from the socket.
  explicit StandIn(std::vector<std::function<void()>>& pumps) : host(uint16_t(0)) {
    ENetAddress address{};
    enet_socket_get_address(host.host->socket, &address);
    port = address.port;
    // The pump captures this, so a StandIn must stay at its address for as long as the pumps run.
    pumps.push_back([this] { host.Pump(); });
  }
  RawHost host;
  uint16_t port = 0;
};

TEST_F(Starts, ReportWhyAConnectionFailed) {
  // One peer fills this relay.
  relay.emplace(Server::Relay::Options{.maxPeers = 1});
  address = Address();
  Peer& first = Add();
  Peer& second = Add();
  ASSERT_TRUE(RunUntil([&] { return second.task->IsCompleted(); }));
  EXPECT_TRUE(first.runner->IsRunning());
  EXPECT_THAT(second.heard, ElementsAre("failed servidor cheio"));

  StandIn refusing(pumps);
  refusing.host.onConnect = [](ENetPeer* peer) { enet_peer_disconnect(peer, uint32_t(Farewell::Refused)); };
  // Without handlers it never sends a Welcome, so the start can end only by running out of time.
  StandIn mute(pumps);
  StandIn hanging(pumps);
  hanging.host.onReceive = [&](ENetPeer* peer, const std::string&) {
    hanging.host.Send(Writer().Kind(Message::Welcome).U32(1).U32(1).U16(1).U32(1).U16(0).U16(0).Take(), peer);
  };
  address = fmt::format("127.0.0.1:{}", refusing.port);
  Peer& refused = Add();
  address = fmt::format("127.0.0.1:{}", mute.port);
  Peer& unanswered = Add();
  address = fmt::format("127.0.0.1:{}", hanging.port);
  Peer& dropped = Add();
  ASSERT_TRUE(RunUntil([&] { return refused.task->IsCompleted() && dropped.runner->IsRunning(); }));
  EXPECT_THAT(refused.heard, ElementsAre("failed recusada"));
  enet_peer_disconnect(&hanging.host.host->peers[0], 0);
  // 540 frames and then 61 make 601, just over ten seconds at 60 a second, besides those RunUntil
  // used.
  Run(9 * 60);
  EXPECT_FALSE(unanswered.task->IsCompleted());
  Run(61);
  EXPECT_THAT(unanswered.heard, ElementsAre("failed tempo esgotado"));
  EXPECT_THAT(dropped.heard, ElementsAre("joined 1", "disconnected"));
  Run(60);
  EXPECT_THAT(refused.heard, ElementsAre("failed recusada"));
  EXPECT_THAT(unanswered.heard, ElementsAre("failed tempo esgotado"));
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST_F(Starts, TheAppServesARelayOnLoopbackOnlyWhereNoneAnswers) {
  const uint16_t taken = relay->Port();
  EXPECT_FALSE(Server::StartLocalRelay(fmt::format("127.0.0.1:{}", taken)));
  EXPECT_FALSE(Server::StartLocalRelay("192.168.0.10:7350"));
  EXPECT_FALSE(Server::StartLocalRelay("127.0.0.1:port"));
  // Frees the port that address still names, so a local relay can take it.
  relay.reset();
  // Two windows: the first to join serves the relay at the address, and the second meets it there.
  std::unique_ptr<Server::RelayThread> local;
  beforeJoining = [&](const std::string& at) {
    if (!local) local = Server::StartLocalRelay(at);
  };
  realTime = std::chrono::milliseconds(3);
  Peer& first = Add();
  Peer& second = Add();
  // The hook refers to local, so it is cleared before local goes out of scope.
  beforeJoining = nullptr;
  ASSERT_TRUE(local);
  ASSERT_TRUE(RunUntil([&] { return AllRunning(); }));
  EXPECT_EQ(second.runner->Master(), first.runner->LocalPlayer());
}

}  // namespace
}  // namespace Testing
