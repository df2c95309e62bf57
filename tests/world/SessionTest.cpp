#include "WorldTest.h"
#include "engine/render/VirtualCamera.h"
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

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
