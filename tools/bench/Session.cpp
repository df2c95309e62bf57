/*
 * Runs a relay and 16 network peers in one process and reports the frame time and the traffic of a
 * shared session. Session() registers the avatar template, starts the runners, steps until they
 * are running, has each spawn its avatar, and lets a second pass before it measures 600 frames.
 * The relay advances when it is polled here, so each step of the runtime is paired with a poll.
 */
#include <fmt/format.h>

#include <chrono>

#include "Bench.h"
#include "engine/core/Stage.h"
#include "engine/net/Components.h"
#include "server/relay/Relay.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace Engine::Net;

constexpr int PEERS = 16;
constexpr int FRAMES = 600;

/// Walks in a circle, as an avatar that is played would, and waves now and then.
class Walker : public NetworkBehaviour {
 public:
  // The handler is empty, so a wave costs only the call and its delivery.
  NetCall<int32_t> wave{this, CallTarget::All, [](int32_t) {}};
  float phase = 0;

 protected:
  void FixedUpdateNetwork() override {
    phase += NetworkRunner::DeltaTime();
    // The phase is in radians, while the rotation takes degrees, hence the factor 57.3.
    Object().SetPosition({4 * std::cos(phase), 0, 4 * std::sin(phase)}).SetRotation({0, phase * 57.3f, 0});
    if (const Ref<NetworkAnimator> animator = Object().Get<NetworkAnimator>()) {
      animator->SetFloat("Speed", 2 + std::sin(phase));
    }
    if (Runner().Tick() % 60 == 0) wave(int32_t(Runner().Tick()));
  }
};

}  // namespace

void Session(Runtime& runtime) {
  Templates::Register("Bench/Avatar", [](Node node) {
    node.Add<NetworkObject>();
    node.Add<NetworkTransform>();
    node.Add<NetworkAnimator>();
    node.Add<Walker>();
  });
  Server::Relay relay({});
  const Node holder = Node::Create("Peers");
  std::vector<Ref<NetworkRunner>> runners;
  for (int i = 0; i < PEERS; ++i) {
    NetworkRunner& runner = holder.AddChild(fmt::format("Peer{}", i)).Add<NetworkRunner>();
    runner.templates = {"Bench/Avatar"};
    runner.relayAddress = fmt::format("127.0.0.1:{}", relay.Port());
    runner.Start({.mode = GameMode::Shared, .scene = runner.Object(), .properties = {{"map", 2}}});
    runners.push_back(&runner);
  }
  const auto frame = [&] {
    relay.Poll(0);
    runtime.Step(1.0 / 60);
  };
  // Joining takes several exchanges through the relay, so frames run until every peer is up, for
  // at most 600 of them.
  for (int i = 0; i < 600 && !std::ranges::all_of(runners, [](auto& runner) { return runner->IsRunning(); }); ++i) {
    frame();
  }
  for (const Ref<NetworkRunner>& runner : runners) runner->Spawn("Bench/Avatar", {}, {}, runner->LocalPlayer());
  for (int i = 0; i < 60; ++i) frame();

  std::vector<uint64_t> sent, received;
  // The counters are running totals. Reading them here, after joining and spawning, lets the later
  // subtraction leave that traffic out.
  for (const Ref<NetworkRunner>& runner : runners) {
    sent.push_back(runner->BytesSent());
    received.push_back(runner->BytesReceived());
  }
  std::vector<double> frames, perPeer;
  for (int i = 0; i < FRAMES; ++i) {
    // The relay is polled before the clock starts, so the frame time covers the peers' work and
    // not this poll.
    relay.Poll(0);
    const auto start = std::chrono::steady_clock::now();
    runtime.Step(1.0 / 60);
    const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    frames.push_back(took);
    perPeer.push_back(took / PEERS);
  }
  Report(fmt::format("a frame of {} peers in one session, each moving its avatar", PEERS), frames);
  Report("the same, for one peer", perPeer);
  // The two maxima are kept apart and may come from different peers.
  uint64_t mostSent = 0, mostReceived = 0;
  for (int i = 0; i < PEERS; ++i) {
    mostSent = std::max(mostSent, runners[i]->BytesSent() - sent[i]);
    mostReceived = std::max(mostReceived, runners[i]->BytesReceived() - received[i]);
  }
  // These are simulated seconds: 600 frames make 10, so 102,400 bytes sent would print as 10.0 KB.
  const double seconds = FRAMES / 60.0;
  fmt::print("| the most that one of them sent / received, a second | {:.1f} KB / {:.1f} KB | | |\n",
             mostSent / seconds / 1024, mostReceived / seconds / 1024);
  // The runners go while the relay still exists, since it is a local that is destroyed only when
  // the function returns.
  DestroyNow(holder);
}

}  // namespace Bench
