// A first parkour visit from the menu: the story's opening, the first level won with all its gems, the results and the
// menu with the next level open.
#include "ParkourTest.h"
#include "games/lavafloor/parkour/menu/Menu.h"
#include "games/lavafloor/parkour/props/Props.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

// Sorted by level, so that an index into the result is a level index whatever order `FindAll`
// returns. The references belong to the menu scene loaded at that moment, so call it again after
// each return to the menu.
std::vector<Ref<ParkourLevelSelector>> MenuButtons() {
  std::vector<Ref<ParkourLevelSelector>> buttons = Stage::FindAll<ParkourLevelSelector>();
  std::ranges::sort(buttons, {}, [](const Ref<ParkourLevelSelector>& button) { return button->level; });
  return buttons;
}

TEST_F(ParkourTest, TheOpeningThenTheFirstLevelWonWithEveryGemOpensTheNext) {
  Stage::Load("LF_ParkourMenu");
  ASSERT_TRUE(StepUntil([] { return MenuButtons().size() == 5; }, 5));
  Frames(2);
  MenuButtons()[0]->OnClick();
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "LF_ParkourIntro"; }, 10));
  // The long limit is for the opening, which plays through by itself for more than twenty seconds.
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == LEVEL_SCENES[0]; }, 40));
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(PlayerParkour::Instance); }, 5));
  Step(2.5);

  // The child runs through every gem.
  for (const Ref<Gem>& gem : Stage::FindAll<Gem>()) {
    player().Object().SetWorldPosition(gem->Object().WorldPosition() - Vec3(0, 2, 0));
    // Stops the speed gained since the last gem from carrying the player away from this one.
    player().rb3d->velocity = Vec3(0);
    Step(1.2);
  }
  EXPECT_EQ(hud().gemsText->text, "10/10");
  for (const Ref<TriggerReference>& marker : Stage::FindAll<TriggerReference>()) {
    // The portal's handler is called with the marker's own collider, which spares the test the
    // walk to the end of the level.
    if (marker->trigger == TriggerReference::Triggers::PORTAL)
      player().OnTriggerPortal(*marker->Object().Get<Collider3D>());
  }
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "LF_ParkourResults"; }, 5));
  Step(3.2);
  ParkourResults& results = *Stage::FindFirst<ParkourResults>();
  EXPECT_EQ(results.levelText->text, "FASE 1");
  EXPECT_EQ(results.gemsText->text, "10/10");
  results.ContinueButton();

  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "LF_ParkourMenu" && MenuButtons().size() == 5; }, 5));
  Frames(2);
  const std::vector<Ref<ParkourLevelSelector>> buttons = MenuButtons();
  EXPECT_EQ(buttons[0]->gemText->text, "10/10");
  EXPECT_TRUE(buttons[1]->button->interactable);
  // Winning level 0 opens level 1 and nothing beyond it.
  EXPECT_FALSE(buttons[2]->button->interactable);
  // The time scale is global, so a value left over from the level or the results would also slow
  // or stop the menu.
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
