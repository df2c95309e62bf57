/*
 * Sets up the relay and templates, builds peers and drives frames for the network tests, and gives
 * them a raw ENet host to play by hand. SetUp stores the relay's address, Add copies it into a new
 * runner, and Run then moves messages between relay, pumps and engine. Joining takes frames, so a
 * test adds its peers and then waits with RunUntil.
 */
#include "Peers.h"

#include <thread>

namespace Testing {

void Peers::SetUp() {
  EngineTest::SetUp();
  relay.emplace(Server::Relay::Options{});
  address = Address();
  Templates::Register("Net/Avatar", [](Node node) {
    node.Add<NetworkObject>();
    node.Add<NetworkTransform>();
    node.Add<Badge>();
    node.AddChild("Look").Add<NetworkAnimator>().Object().Add<Played>();
  });
  Templates::Register("Net/Crate", [](Node node) {
    node.Add<NetworkObject>();
    node.Add<Badge>().score.SetDefault(7);
  });
  Templates::Register("Net/Plain", [](Node) {});
  Stage::Register("Net", [](Node) {});
  Stage::Load("Net");
  runtime->Step(1.0 / 60);
}

void Peers::TearDown() {
  // The peers go while their relay still exists, and the list must hold no peer that a test
  // destroyed itself.
  for (Peer* peer : peers) DestroyNow(peer->Object());
  peers.clear();
  relay.reset();
  EngineTest::TearDown();
}

Peer& Peers::Add(GameMode mode, std::map<std::string, int32_t> properties) {
  const Node root = Node::Create(fmt::format("Peer{}", peers.size() + 1));
  Peer& peer = root.Add<Peer>();
  peer.scene = root.AddChild("Scene");
  peer.scene.AddChild("Counter").Add<NetworkObject>();
  peer.scene.Find("Counter").Add<Counter>();
  NetworkRunner& runner = root.AddChild("Runner").Add<NetworkRunner>();
  // A Spawn message carries an index into this list: 0 for the avatar, 1 for the crate.
  runner.templates = {"Net/Avatar", "Net/Crate"};
  runner.relayAddress = address;
  runner.providesInput = true;
  runner.AddCallbacks(&peer);
  peer.runner = &runner;
  peer.task = runner.Start({.mode = mode, .scene = peer.scene, .properties = std::move(properties)});
  peers.push_back(&peer);
  return peer;
}

void Peers::Run(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Polling on both sides of the step lets the relay pass on what this frame sent before the
    // next one begins.
    if (relay) relay->Poll(0);
    for (const auto& pump : pumps) pump();
    if (realTime.count() > 0) std::this_thread::sleep_for(realTime);
    runtime->Step(1.0 / 60);
    if (relay) relay->Poll(0);
    for (const auto& pump : pumps) pump();
  }
}

bool Peers::RunUntil(const std::function<bool()>& condition, double seconds) {
  // Threads of the relay's own run on real time, which a busy machine may stretch.
  if (realTime.count() > 0) seconds *= 4;
  // Five seconds are 300 frames, or 1,200 when realTime is set. The condition is read before the
  // first frame and once more at the end, so it must bear being asked again.
  for (int frames = int(seconds * 60); frames > 0 && !condition(); --frames) Run();
  return condition();
}

bool Peers::AllRunning() const {
  return std::ranges::all_of(peers, [](Peer* peer) { return peer->runner && peer->runner->IsRunning(); });
}

RawHost::RawHost(std::optional<uint16_t> listen) {
  // Port 0 lets the system pick one; without listen the host is given no address and serves as a
  // client.
  ENetAddress address{.host = ENET_HOST_ANY, .port = listen.value_or(0)};
  enet_address_set_host(&address, "127.0.0.1");
  host = enet_host_create(listen ? &address : nullptr, 8, 1, 0, 0);
  if (!host) throw std::runtime_error("no ENet host");
}

RawHost::~RawHost() { enet_host_destroy(host); }

void RawHost::Connect(const std::string& address, uint32_t protocol) {
  ENetAddress to{};
  const size_t colon = address.rfind(':');
  enet_address_set_host(&to, address.substr(0, colon).c_str());
  to.port = uint16_t(std::stoi(address.substr(colon + 1)));
  peer = enet_host_connect(host, &to, 1, protocol);
}

void RawHost::Send(const std::string& message, ENetPeer* to) {
  ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
  // ENet owns the packet once the send succeeds; after a failure it is still ours to free.
  if (enet_peer_send(to ? to : peer, 0, packet) != 0) enet_packet_destroy(packet);
  enet_host_flush(host);
}

void RawHost::Pump() {
  ENetEvent event;
  while (enet_host_service(host, &event, 0) > 0) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      connected = true;
      if (onConnect) onConnect(event.peer);
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      connected = false;
      farewell = event.data;
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      // Copied before the packet is destroyed, since the list and the callback need the bytes
      // afterwards.
      const std::string message(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
      enet_packet_destroy(event.packet);
      received.push_back(message);
      if (onReceive) onReceive(event.peer, message);
    }
  }
  enet_host_flush(host);
}

}  // namespace Testing
