// The carousel hub's window on the older kind of avatar.
#include "HomeTest.h"
#include "app/profile/ApplicationData.h"
#include "home/carousel/AvatarWindow.h"
#include "home/scenes/EngagementScenes.h"

namespace Vantor::Kelvaro::Home {
namespace {

using Application::Avatar::AvatarItem;
using Minigames::HUB::AvatarWindow;

// Loads the games hub twice, first with the fixture's profile and then with an older avatar set
// saved into it, and checks which layers the window shows. The helper gives each item the same
// tint, so a difference in colour between two images comes from the window itself.
AvatarItem Item(const std::string& group, std::vector<std::string> layers) {
  return {.group = group, .layers = std::move(layers), .itemColor = Color::Hex(0x2494F2)};
}

TEST_F(HomeTest, TheAvatarWindowShowsOnlyAnOlderAvatarAndABottomWinsOverADress) {
  Stage::Load(GAMES_HUB);
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::FindFirst<AvatarWindow>(true)); }));
  Step(0.5);
  // The argument true lets the search return an inactive window, so it is found here although it
  // is hidden.
  EXPECT_FALSE(Stage::FindFirst<AvatarWindow>(true)->Object().IsActive());

  CurrentProfile().avatarItemSet = Application::Avatar::AvatarItemSet{
      .skinImageItem = Item("skin", {"av_skin01", "av_skin01_shade"}),
      .topImageItem = Item("top", {"av_top04_base", "av_top04_color"}),
      .dressImageItem = Item("dress", {"av_dress02"}),
      .bottomImageItem = Item("bottom", {"av_bottom01", "av_bottom01_shade"}),
  };
  ApplicationData::Save();
  Stage::Load(GAMES_HUB);
  Step(0.5);
  const Ref<AvatarWindow> window = Stage::FindFirst<AvatarWindow>();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->skinObject.IsActiveSelf());
  EXPECT_TRUE(window->bottomObject.IsActiveSelf());
  // The set holds both a dress and a bottom, and only the bottom is shown.
  EXPECT_FALSE(window->dressObject.IsActiveSelf());
  EXPECT_FALSE(window->topObject.IsActiveSelf());
  // Hair and symbol are not in the set, so their objects stay off.
  EXPECT_FALSE(window->hairObject.IsActiveSelf());
  EXPECT_FALSE(window->symbolObject.IsActiveSelf());
  EXPECT_EQ(window->skinImage->color, Color::Hex(0x2494F2));
  // The item's colour goes to the first layer only; the second, the shade, keeps its own colours
  // under plain white.
  EXPECT_EQ(window->skinOverlayImage->color, WHITE);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Home
