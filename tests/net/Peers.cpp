#include "Peers.h"

namespace Testing {

void Peers::SetUp() {
  EngineTest::SetUp();
  relay.emplace(Server::Relay::Options{});
  address = Address();
  Templates::Register("Net/Avatar", [](Node node) {
    node.Add<NetworkObject>();
    node.Add<NetworkTransform>();
    node.Add<Badge>();
    node.AddChild("Look").Add<NetworkAnimator>();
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
  runner.templates = {"Net/Avatar", "Net/Crate"};
  runner.relayAddress = address;
  runner.AddCallbacks(&peer);
  peer.runner = &runner;
  peer.task = runner.Start({.mode = mode, .scene = peer.scene, .properties = std::move(properties)});
  peers.push_back(&peer);
  return peer;
}

void Peers::Run(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (relay) relay->Poll(0);
    runtime->Step(1.0 / 60);
    if (relay) relay->Poll(0);
  }
}

bool Peers::RunUntil(const std::function<bool()>& condition, double seconds) {
  for (int frames = int(seconds * 60); frames > 0 && !condition(); --frames) Run();
  return condition();
}

bool Peers::AllRunning() const {
  return std::ranges::all_of(peers, [](Peer* peer) { return peer->runner && peer->runner->IsRunning(); });
}

}  // namespace Testing
