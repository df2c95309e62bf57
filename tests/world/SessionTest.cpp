#include <filesystem>

#include "Peers.h"
#include "WorldTest.h"
#include "engine/render/VirtualCamera.h"
#include "engine/storage/Store.h"
#include "server/relay/Relay.h"
#include "world/benches/Benches.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

/// A plaza's manager in a bare scene, at a relay of the test's choosing.
class Sessions : public WorldTest {
 protected:
  void TearDown() override {
    WorldTest::TearDown();
    relay.reset();
  }
  Plaza& Open(const std::string& address) {
    root = Node::Create("World");
    Plaza& plaza = root.AddChild("Manager").Add<Plaza>();
    plaza.relayAddress = address;
    return plaza;
  }

  std::optional<Server::Relay> relay;
};

TEST(SessionVersion, DropsTheDotsAndReadsANumber) {
  for (const auto& [version, number] : std::initializer_list<std::pair<const char*, int>>{
           {"1.2.3", 123}, {"1.10.2", 1102}, {"11.0.2", 1102}, {"2", 2}, {"", 0}}) {
    EXPECT_EQ(MultiplayerSceneManager::VersionNumber(version), number) << version;
  }
}

TEST_F(Sessions, WithoutARelayOpensTheOfflineCopyAfterTheSixteenthWait) {
  // A jump held as the last scene went is not held here.
  PlayerMovementInput::Shared().JumpInput(true);
  // Nothing answers at this port, so the start stays pending.
  Plaza& plaza = Open("127.0.0.1:9");
  EXPECT_FALSE(PlayerMovementInput::Shared().GetInput().Jump);
  Step(15.5);
  ASSERT_TRUE(plaza.Runner());
  EXPECT_EQ(plaza.Runner()->Mode(), GameMode::Shared);
  EXPECT_FALSE(Player::Local);
  ASSERT_TRUE(StepUntil([&] { return Player::Local && plaza.Runner()->IsRunning(); }, 2));
  EXPECT_EQ(plaza.Runner()->Mode(), GameMode::Single);
  // The offline peer is the master: what only a master spawns, the benches' list, is there too.
  EXPECT_TRUE(plaza.Runner()->IsMaster());
  Frames();
  EXPECT_TRUE(SeatsNetworkListControll::Instance);
  EXPECT_TRUE(Player::Local->IsMine());
  EXPECT_FALSE(MultiplayerSceneManager::connectionDidFailed);
}

/// A scene of the world that spawns nothing of its own.
class BareScene : public MultiplayerSceneManager {
 public:
  MultiplayerMapID GetMapID() const override { return MultiplayerMapID::PLAZA; }

 protected:
  void OnSpawnPlayer(NetworkRunner&, PlayerRef) override {}
};

Routine Logged(std::vector<std::string>* log, std::string name, float seconds) {
  log->push_back(name + " starts");
  co_await Seconds(seconds);
  log->push_back(name + " ends");
}

TEST_F(Sessions, TheFirstPlayerStartsTheGameWhoseStepsEachWaitForTheirLastHook) {
  root = Node::Create("World");
  auto& manager = root.AddChild("Manager").Add<BareScene>();
  manager.relayAddress = "127.0.0.1:9";
  auto& states = root.AddChild("States").Add<MultiplayerStateManager>();
  manager.StateManager = states;
  std::vector<std::string> log;
  using enum MultiplayerState;
  using enum MultiplayerStateProgress;
  MultiplayerToolEvents::CreateEvent(StartGame, After, [&] { return Logged(&log, "after", 0); });
  MultiplayerToolEvents::CreateEvent(StartGame, Before, [&] { return Logged(&log, "slow", 1); });
  MultiplayerToolEvents::CreateEvent(StartGame, Before, [&] { return Logged(&log, "last", 0.5f); });
  MultiplayerPlayerEventsManager::onHaveOnePlayer.Connect(states, [&] { log.push_back("one player"); });

  // The scene's counter, in an offline session: its first child makes the count 1.
  const Node scene = root.AddChild("Scene");
  const Node counter = scene.AddChild("Counter");
  counter.Add<NetworkObject>();
  auto& players = counter.Add<MultiplayerPlayerEventsManager>();
  Frames();
  const Ref<NetworkRunner> offline = Instantiate(MultiplayerSceneManager::RUNNER_TEMPLATE, root).Get<NetworkRunner>();
  offline->Start({.mode = GameMode::Single, .scene = scene});
  ASSERT_TRUE(StepUntil([&] { return !log.empty(); }, 2));
  EXPECT_EQ(players.PlayerCount(), 1);
  EXPECT_EQ(states.LastState(), StartGame);
  EXPECT_EQ(log, (std::vector<std::string>{"slow starts", "last starts", "one player"}));
  Step(0.7);
  // The step before ended with its last hook, whatever the others still do.
  EXPECT_EQ(states.LastProgress(), After);
  EXPECT_EQ(log, (std::vector<std::string>{"slow starts", "last starts", "one player", "last ends", "after starts",
                                           "after ends"}));
  Step(0.5);
  EXPECT_EQ(log.back(), "slow ends");

  // A state without hooks is not entered; the game running sets the counter's own flag.
  MultiplayerToolEvents::CallEvent(End);
  EXPECT_EQ(states.LastState(), StartGame);
  EXPECT_FALSE(players.gameRunning);
  MultiplayerToolEvents::CallEvent(GameRunning);
  Frames();
  EXPECT_TRUE(players.gameRunning);
}

class SpawnsInLine : public MultiplayerSpawnManager {
 public:
  Vec3 GetNetworkSpawnPosition(Vec3 position) override { return position; }
};

TEST_F(Sessions, TheSpawnCounterJoinsTheSpawnManagerAndCountsEachSpawn) {
  root = Node::Create("World");
  auto& spawns = root.AddChild("Spawns").Add<SpawnsInLine>();
  const Node scene = root.AddChild("Scene");
  const Node node = scene.AddChild("SpawnCount");
  node.Add<NetworkObject>();
  auto& counter = node.Add<MultiplayerSpawnCount>();
  EXPECT_FALSE(spawns.IsReady());
  const Ref<NetworkRunner> offline = Instantiate(MultiplayerSceneManager::RUNNER_TEMPLATE, root).Get<NetworkRunner>();
  offline->Start({.mode = GameMode::Single, .scene = scene});
  ASSERT_TRUE(StepUntil([&] { return counter.IsSpawned(); }, 2));
  EXPECT_TRUE(spawns.IsReady());
  EXPECT_EQ(spawns.SpawnCount().Get(), &counter);
  EXPECT_EQ(node.Parent(), spawns.Object());
  EXPECT_EQ(counter.Count(), 1);
  EXPECT_EQ(counter.Count(), 2);
}

TEST_F(Sessions, ADragOnTheViewTurnsTheChildsOwnViewAndTheWayTheStickWalks) {
  Plaza& plaza = Open("127.0.0.1:9");
  BuildControls(root);
  ASSERT_TRUE(StepUntil([&] { return Player::Local && plaza.Runner() && plaza.Runner()->IsRunning(); }, 20));
  Frames(3);
  const Ref<VirtualCamera> view = Player::Local->playerCam.Get<VirtualCamera>();
  ASSERT_TRUE(view);
  const float before = view->yaw;
  // Every frame of the drag counts, not only the last.
  Drag({400, 360}, {800, 360}, 20);
  Frames(2);
  EXPECT_GT(std::abs(view->yaw - before), 90);
  EXPECT_FLOAT_EQ(view->yaw, Player::Local->CameraRotation().y);
  // The view stays where the drag left it.
  const float after = view->yaw;
  Frames(10);
  EXPECT_FLOAT_EQ(view->yaw, after);
}

TEST_F(Sessions, AtARelaySpawnTheAvatarAndSeeEachOther) {
  relay.emplace(Server::Relay::Options{});
  const std::string address = fmt::format("127.0.0.1:{}", relay->Port());
  Player::savedName = [] { return std::string("Ana<b>\x01Maria"); };
  Plaza& plaza = Open(address);
  ASSERT_TRUE(StepUntil(
      [&] {
        relay->Poll(0);
        return Player::Local != nullptr;
      },
      5));
  EXPECT_EQ(plaza.Runner()->Mode(), GameMode::Shared);
  for (int i = 0; i < 10; ++i) relay->Poll(0), Frames();
  EXPECT_EQ(Player::Local->Name(), "Ana<b>Maria");
  // Shown as it is written, tags and all.
  ASSERT_TRUE(Player::Local->_nameText);
  EXPECT_TRUE(Player::Local->_nameText->plain);
  EXPECT_EQ(Player::Local->_nameText->text, "Ana<b>Maria");
  // Not long after 16 s the shared session is still the one in use.
  for (int i = 0; i < 60 * 17; ++i) relay->Poll(0), Frames();
  EXPECT_EQ(plaza.Runner()->Mode(), GameMode::Shared);
}

TEST_F(Sessions, ARelayThatStallsKeepsTheChildPlayingAndOneThatGoesIsTold) {
  // The app's dialogs, for the alert.
  Marrek::Register();
  relay.emplace(Server::Relay::Options{});
  Plaza& plaza = Open(fmt::format("127.0.0.1:{}", relay->Port()));
  ASSERT_TRUE(StepUntil(
      [&] {
        relay->Poll(0);
        return Player::Local != nullptr;
      },
      5));
  for (int i = 0; i < 60; ++i) relay->Poll(0), Frames();
  const Ref<Player> own = Player::Local;
  const std::string user = Store::GetString("user");
  // Four seconds without a word from the relay, then it answers again.
  Step(4);
  for (int i = 0; i < 120; ++i) relay->Poll(0), Frames();
  EXPECT_EQ(Player::Local, own);
  EXPECT_TRUE(own->IsMine());
  EXPECT_TRUE(plaza.Runner()->IsRunning());
  EXPECT_EQ(plaza.Runner()->Mode(), GameMode::Shared);
  EXPECT_FALSE(MultiplayerSceneManager::connectionDidFailed);
  // The relay goes, with the session: the child is told, and what it keeps is as it was.
  relay.reset();
  EXPECT_TRUE(StepUntil([] { return MultiplayerSceneManager::connectionDidFailed; }, 15));
  Step(2);
  EXPECT_EQ(Store::GetString("user"), user);
  EXPECT_THAT(Log::TakeErrors(), ::testing::IsEmpty());
}

/// The names of the files in a folder and under it.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) names.insert(entry.path().string());
  return names;
}

TEST_F(Sessions, AHostilePeerLeavesTheChildsAvatarAsItWasAndStoresNothing) {
  using namespace Engine::Net;
  relay.emplace(Server::Relay::Options{});
  Plaza& plaza = Open(fmt::format("127.0.0.1:{}", relay->Port()));
  std::vector<std::function<void()>> pumps;
  const auto run = [&](double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      relay->Poll(0);
      for (const auto& pump : pumps) pump();
      Frames();
    }
  };
  ASSERT_TRUE(StepUntil(
      [&] {
        relay->Poll(0);
        return Player::Local != nullptr;
      },
      5));
  run(2);
  const Ref<Player> own = Player::Local;
  const Ref<NetworkObject> avatar = own->Object().Get<NetworkObject>();
  const Vec3 at = own->Object().WorldPosition();
  const std::string name = own->Name();
  const std::string user = Store::GetString("user");
  const std::set<std::string> files = FilesIn(dataDir.Path());
  const std::string table = plaza.Runner()->SessionTable();
  const uint32_t id = avatar->Id();

  const auto spawn = [](uint32_t object, uint16_t templateIndex, size_t words) {
    Writer out;
    out.Kind(Message::Spawn).U32(object).U16(templateIndex).U32(0).U16(uint16_t(words));
    for (size_t i = 0; i < words; ++i) out.I32(1 << 30);
    return out.Take();
  };
  struct Attack {
    const char* what;
    std::function<std::vector<std::string>(uint32_t mine)> messages;
  };
  const std::vector<Attack> attacks = {
      {"moves and renames the child's avatar",
       [&](uint32_t) {
         std::vector<std::string> all;
         for (int word = 0; word < 16; ++word) {
           all.push_back(Writer().Kind(Message::State).Varint(1).Varint(id).Varint(1).Varint(word).Signed(9999).Take());
         }
         return all;
       }},
      {"despawns it", [&](uint32_t) { return std::vector{Writer().Kind(Message::Despawn).U32(id).Take()}; }},
      {"takes its authority",
       [&](uint32_t) { return std::vector{Writer().Kind(Message::TakeAuthority).U32(id).Take()}; }},
      {"claims the child's player",
       [&](uint32_t mine) {
         return std::vector{Writer().Kind(Message::PlayerObject).U32(1).U32(mine).Take(),
                            Writer().Kind(Message::PlayerObject).U32(mine >> OBJECT_BITS).U32(id).Take()};
       }},
      {"spawns what the world lacks", [&](uint32_t mine) { return std::vector{spawn(mine, 999, 4)}; }},
      {"spawns nine of the world's first template",
       [&](uint32_t mine) {
         std::vector<std::string> all;
         for (uint32_t i = 0; i < 9; ++i) all.push_back(spawn(mine + i, 0, 64));
         return all;
       }},
      {"sends over 4 KB", [&](uint32_t) { return std::vector{std::string(5000, char(Message::State))}; }},
      {"floods",
       [&](uint32_t) {
         Writer filler;
         filler.Kind(Message::State).Varint(1).Varint(id).Varint(160);
         for (int i = 0; i < 160; ++i) filler.Varint(1).Signed(1 << 30);
         return std::vector(70, filler.Take());
       }},
      {"calls on the avatar with a number that is not finite",
       [&](uint32_t) {
         const float nan = std::numeric_limits<float>::quiet_NaN();
         return std::vector{Writer().Kind(Message::Call).U32(id).U16(1).U16(2).U8(0).Raw(&nan, 4).Take()};
       }},
      {"closes the session, not being master",
       [&](uint32_t) { return std::vector{Writer().Kind(Message::CloseSession).Take()}; }},
  };
  for (const Attack& attack : attacks) {
    SCOPED_TRACE(attack.what);
    ::Testing::RawHost hostile;
    pumps = {[&] { hostile.Pump(); }};
    hostile.Connect(fmt::format("127.0.0.1:{}", relay->Port()));
    run(0.5);
    ASSERT_TRUE(hostile.connected);
    Writer join;
    join.Kind(Message::Join)
        .U8(2)
        .Text("map")
        .I32(int32_t(plaza.GetMapID()))
        .Text("version")
        .I32(MultiplayerSceneManager::GetAppVersion())
        .Bytes(table);
    hostile.Send(join.Take());
    run(0.5);
    ASSERT_FALSE(hostile.received.empty());
    ASSERT_EQ(Message(hostile.received.front()[0]), Message::Welcome);
    Reader welcome(hostile.received.front());
    welcome.U8();
    const uint32_t mine = welcome.U32() << OBJECT_BITS | 1;
    for (const std::string& message : attack.messages(mine)) hostile.Send(message);
    run(3);
    // The child plays on in the same shared session, as the same avatar, where it was.
    EXPECT_EQ(Player::Local, own);
    ASSERT_TRUE(avatar && avatar->Object());
    EXPECT_TRUE(own->IsMine());
    EXPECT_EQ(avatar->StateAuthority(), plaza.Runner()->LocalPlayer());
    EXPECT_EQ(plaza.Runner()->GetPlayerObject(plaza.Runner()->LocalPlayer()), avatar);
    // This bare scene has no floor: the avatar falls, but nothing moves it across.
    const Vec3 now = own->Object().WorldPosition();
    EXPECT_LT(glm::distance(Vec2(now.x, now.z), Vec2(at.x, at.z)), 0.05f);
    EXPECT_EQ(own->Name(), name);
    EXPECT_TRUE(plaza.Runner()->IsRunning());
    EXPECT_EQ(plaza.Runner()->Mode(), GameMode::Shared);
    EXPECT_EQ(Store::GetString("user"), user);
    EXPECT_EQ(FilesIn(dataDir.Path()), files);
    if (hostile.peer && !hostile.farewell) enet_peer_disconnect_now(hostile.peer, 0);
    run(1);
    pumps.clear();
  }
  EXPECT_FALSE(MultiplayerSceneManager::connectionDidFailed);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
