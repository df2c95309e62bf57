// Headless peers of one process, each with its own runner and its own copy of the scene, meeting at a relay that the
// test pumps between frames: over real loopback ENet, but on the stepped clock.
#pragma once

#include <enet/enet.h>

#include "engine/net/Components.h"
#include "server/relay/Relay.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace Engine;
using namespace Engine::Net;

/// A scene object that counts the players, as a world scene's would.
class Counter : public NetworkBehaviour {
 public:
  NetInt count{this, 0};
  NetCall<> joined{this, CallTarget::All, [this] { count = count + 1; }};
  NetCall<int32_t, uint64_t> set{this, CallTarget::StateAuthority, [this](int32_t value, uint64_t id) {
                                   count = value;
                                   lastId = id;
                                   lastSender = Runner().CallSender();
                                   ++sets;
                                 }};
  uint64_t lastId = 0;
  PlayerRef lastSender = 0;
  int sets = 0;

 protected:
  void Spawned() override {
    if (Runner().IsMaster()) {
      count = count + 1;
    } else {
      joined();
    }
  }
};

/// The 20 bytes of a tick's input.
struct Stick {
  int32_t presses;
  float x, y, z, w;
};

/// What an avatar carries: a name, a score that its owner raises each tick, and calls.
class Badge : public NetworkBehaviour {
 public:
  NetText name{this, 8, "", [this] { names.push_back(name.Get()); }};
  NetInt score{this, 0, [this] {
                 scores.push_back(score);
                 if (echo) relayed = score * 10;
               }};
  NetBool flag{this};
  NetDictionary<16> marks{this};
  NetIdArray<24> seats{this};
  NetCall<int32_t> cheer{this, CallTarget::All, [this](int32_t times) { cheers += times; }};
  NetCall<float> shout{this, CallTarget::All, [this](float) { ++shouts; }};
  /// Written by the score's callback.
  NetInt relayed{this, 0, [this] { relays.push_back(relayed); }};
  bool counting = false;
  bool echo = false;
  std::vector<int> relays;
  /// Walks along x each tick.
  float walking = 0;
  std::vector<std::string> names;
  std::vector<int> scores;
  int cheers = 0, shouts = 0, ticks = 0;
  std::vector<int32_t> presses;

 protected:
  void FixedUpdateNetwork() override {
    ++ticks;
    presses.push_back(GetInput<Stick>().presses);
    if (counting) score = score + 1;
    if (walking != 0) Object().SetPosition(Object().Position() + Vec3{walking, 0, 0});
  }
};

/// Writes down what its animator plays, from the moment its copy is made.
class Played : public Component {
 public:
  std::vector<std::string> heard;

 protected:
  void OnWake() override {
    const Ref<NetworkAnimator> animator = Object().Get<NetworkAnimator>();
    animator->onTrigger.Connect(this, [this](const std::string& name) { heard.push_back("trigger " + name); });
    animator->onRestart.Connect(this, [this](const std::string& name) { heard.push_back("restart " + name); });
  }
};

/// One peer: a runner, a receiver that writes down what it hears, and a tree for the scene's objects.
class Peer : public Component, public INetworkCallbacks {
 public:
  std::vector<std::string> heard;
  Ref<NetworkRunner> runner;
  Node scene;
  std::shared_ptr<const StartTask> task;
  bool spawnOnJoin = false;
  int32_t presses = 0;
  Ref<NetworkObject> avatar;

  void OnPlayerJoined(NetworkRunner& from, PlayerRef player) override {
    heard.push_back(fmt::format("joined {}", player));
    if (spawnOnJoin && player == from.LocalPlayer()) {
      avatar = from.Spawn("Net/Avatar", Vec3{1, 2, 3}, {}, player);
      from.SetPlayerObject(player, avatar);
    }
  }
  void OnInput(NetworkRunner&, NetworkInput& input) override { input.Set(Stick{++presses, 0, 0, 0, 0}); }
  void OnPlayerLeft(NetworkRunner& from, PlayerRef player) override {
    heard.push_back(fmt::format("left {}{}", player, from.GetPlayerObject(player) ? " with object" : ""));
  }
  void OnShutdown(NetworkRunner&, ShutdownReason reason) override {
    heard.push_back(fmt::format("shutdown {}", int(reason)));
  }
  void OnConnectFailed(NetworkRunner&, const std::string&, ConnectFailReason reason) override {
    heard.push_back("failed " + ReasonName(reason));
  }
  void OnDisconnected(NetworkRunner&) override { heard.push_back("disconnected"); }

  Ref<Badge> BadgeOf(PlayerRef player) const {
    const Ref<NetworkObject> object = runner->GetPlayerObject(player);
    return object ? object->Object().Get<Badge>() : nullptr;
  }
  Ref<Counter> SceneCounter() const { return scene.Find("Counter").Get<Counter>(); }
};

/// A raw ENet host that the test drives by hand: a peer that breaks the rules, or a relay that does.
class RawHost {
 public:
  /// A client with no address, or a server at one.
  explicit RawHost(std::optional<uint16_t> listen = {});
  ~RawHost();
  void Connect(const std::string& address, uint32_t protocol = PROTOCOL);
  void Send(const std::string& message, ENetPeer* to = nullptr);
  void Pump();

  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  bool connected = false;
  std::optional<uint32_t> farewell;
  std::vector<std::string> received;
  std::function<void(ENetPeer*)> onConnect;
  std::function<void(ENetPeer*, const std::string&)> onReceive;
};

class Peers : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// A peer that starts at once. Its scene holds one counter.
  Peer& Add(GameMode mode = GameMode::Shared,
            std::map<std::string, int32_t> properties = {{"map", 2}, {"version", 1102}});
  /// Frames of 1/60 s, with the relay handling what was said between them.
  void Run(int frames = 1);
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 5);
  bool AllRunning() const;
  std::string Address() const { return fmt::format("127.0.0.1:{}", relay->Port()); }

  std::optional<Server::Relay> relay;
  /// Real time to give each frame, for a relay whose workers run on threads of their own.
  std::chrono::milliseconds realTime{0};
  /// Runs with the relay between frames, for stand-ins of peers or relays.
  std::vector<std::function<void()>> pumps;
  std::vector<Peer*> peers;
  std::string address;
};

}  // namespace Testing
