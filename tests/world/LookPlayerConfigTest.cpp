// The local avatar as every world screen reaches it through the look's config: nothing before it spawns, and its
// state and place once it has.
#include "WorldTest.h"
#include "world/look/PlayerConfig.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

using LookPlayerConfig = WorldTest;

TEST_F(LookPlayerConfig, BeforeTheAvatarThereIsNoneAndAfterItTheChildsOwn) {
  PlayerConfig config;
  Player::Local = nullptr;
  EXPECT_EQ(config.GetPlayer(), nullptr);
  EXPECT_FALSE(config.IsMoving());
  EXPECT_EQ(config.GetPlayerPosition(), Vec3(0));
  config.SetState(PlayerState::STOP);

  Player& player = SpawnOffline();
  ASSERT_EQ(config.GetPlayer(), &player);
  EXPECT_FALSE(config.IsMoving());
  config.SetState(PlayerState::STOP);
  EXPECT_EQ(player.State(), PlayerState::STOP);
  EXPECT_NEAR(glm::distance(config.GetPlayerPosition(), player.Body.WorldPosition()), 0, 1e-4f);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
