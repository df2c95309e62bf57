/*
 * Checks the city screen, where arrows move a camera between three buildings and a button opens
 * the game of the one in front. The chosen building lives in a static index that outlasts the
 * scene, which is how the city comes back to the same place. The ways out differ: home resets the
 * index and back keeps it, and both stop the music unless the navigator is busy. Tests read the
 * navigator's target scene instead of waiting for the next scene to load.
 */
#include "ToyKingdomTest.h"
#include "app/tables/Scenes.h"
#include "framework/navigation/Navigator.h"
#include "framework/navigation/NavigatorData.h"
#include "framework/ui/kit/Look.h"
#include "games/toykingdom/toycity/ToyCitySceneManager.h"

namespace Vantor::Kelvaro::Minigames::ToyCity {
namespace {

using namespace Marrek::Navigation;

class ToyCityTest : public ToyKingdomTest {
 protected:
  // The index is static and would carry over from one test to the next, so each test starts from
  // the painting building.
  void SetUp() override {
    ToyKingdomTest::SetUp();
    ToyCitySceneManager::toyCityIndex = ToyCityGame::PAINTING_GAME;
  }

  void OpenCity() {
    Open(Scenes::TOY_KINGDOM);
    manager = Stage::FindFirst<ToyCitySceneManager>();
    ASSERT_TRUE(manager);
  }

  float CameraX() { return manager->cam->Object().WorldPosition().x; }
  bool Shows(const char* button) { return Stage::Active().Root().Find(std::string("Hud/") + button).IsActive(); }
  void TapButton(const char* name) { Tap(Stage::Active().Root().Find(std::string("Hud/") + name)); }

  Ref<ToyCitySceneManager> manager;
};

TEST_F(ToyCityTest, ArrowsStepBetweenTheBuildingsAndHideAtTheEnds) {
  OpenCity();
  EXPECT_EQ(manager->cam->Object().WorldPosition(), Vec3(0, 0, -10));
  EXPECT_TRUE(Shows("PreviousButton") && Shows("NextButton"));

  TapButton("PreviousButton");
  Step(0.5);
  EXPECT_EQ(ToyCitySceneManager::toyCityIndex, ToyCityGame::MEMORY_GAME);
  // The buildings stand 60 units apart: memory at -60, painting at 0 and puzzle at 60.
  EXPECT_FLOAT_EQ(CameraX(), -60);
  EXPECT_FALSE(Shows("PreviousButton"));
  EXPECT_TRUE(Shows("NextButton"));

  // Twice in quick succession: the second move starts while the first runs, and wins.
  manager->OnNexButtonPressed();
  // A tenth of a second leaves the first move unfinished. The index and the arrows change at the
  // press, not on arrival, so the next arrow is already hidden while the camera is still on its
  // way to 60.
  Step(0.1);
  manager->OnNexButtonPressed();
  EXPECT_FALSE(Shows("NextButton"));
  Step(0.5);
  EXPECT_EQ(ToyCitySceneManager::toyCityIndex, ToyCityGame::PUZZLE_GAME);
  EXPECT_FLOAT_EQ(CameraX(), 60);
  EXPECT_TRUE(Shows("PreviousButton"));
}

TEST_F(ToyCityTest, EachBuildingOpensItsGameAndTheCityComesBackToIt) {
  for (const auto& [game, scene] : {std::pair{ToyCityGame::MEMORY_GAME, Scenes::MEMORY_GAME},
                                    {ToyCityGame::PAINTING_GAME, Scenes::PAINT_GAME},
                                    {ToyCityGame::PUZZLE_GAME, Scenes::PUZZLE_GAME}}) {
    EXPECT_EQ(SceneOf(game), scene);
  }
  // A value outside the enumeration gives an empty scene name and the middle position.
  EXPECT_EQ(SceneOf(static_cast<ToyCityGame>(7)), "");
  EXPECT_FLOAT_EQ(CameraXOf(static_cast<ToyCityGame>(7)), 0);

  ToyCitySceneManager::toyCityIndex = ToyCityGame::PUZZLE_GAME;
  OpenCity();
  EXPECT_FLOAT_EQ(CameraX(), 60);
  TapButton("OpenButton");
  EXPECT_EQ(NavigatorData::Instance().TargetScene, Scenes::PUZZLE_GAME);
  EXPECT_EQ(ToyCitySceneManager::toyCityIndex, ToyCityGame::PUZZLE_GAME);
}

TEST_F(ToyCityTest, HomeResetsToThePaintingStopsTheMusicAndForgetsTheWorld) {
  PlayMusic("HomeBackgrooud");
  ToyCitySceneManager::toyCityIndex = ToyCityGame::MEMORY_GAME;
  OpenCity();
  EXPECT_FALSE(Plays("HomeBackgrooud"));
  EXPECT_TRUE(Plays(ToyCitySceneManager::MUSIC_KEY));
  // Set by hand, so that the check below proves that going home clears it.
  Navigator::ShouldReturnToMetaverse = true;

  TapButton("HomeButton");
  EXPECT_EQ(ToyCitySceneManager::toyCityIndex, ToyCityGame::PAINTING_GAME);
  EXPECT_FALSE(Plays(ToyCitySceneManager::MUSIC_KEY));
  EXPECT_FALSE(Navigator::ShouldReturnToMetaverse);
  EXPECT_EQ(NavigatorData::Instance().TargetScene, Scenes::HOME);
}

TEST_F(ToyCityTest, TheBackKeyKeepsTheBuildingButStopsTheMusic) {
  OpenCity();
  manager->OnNexButtonPressed();
  Press(Key::Back);
  EXPECT_EQ(ToyCitySceneManager::toyCityIndex, ToyCityGame::PUZZLE_GAME);
  EXPECT_FALSE(Plays(ToyCitySceneManager::MUSIC_KEY));
  EXPECT_EQ(NavigatorData::Instance().TargetScene, Scenes::HOME);
}

TEST_F(ToyCityTest, AWayOutThatTheNavigatorRefusesChangesNothing) {
  ToyCitySceneManager::toyCityIndex = ToyCityGame::MEMORY_GAME;
  OpenCity();
  Navigator::ShouldReturnToMetaverse = true;
  // As while the transition that brought the child here still runs.
  Navigator::NavigateWithTransition(Scenes::PAINT_GAME);
  // The rest of the test means something only while the navigator refuses requests.
  ASSERT_TRUE(Navigator::IsBusy());

  // The loading screen would take a tap on the button itself.
  manager->OnHomeButtonPressed();
  Press(Key::Back);
  // Index, music, flag and target must all stay as they were. Had they changed before the refusal,
  // the city would remain on screen, silent and in front of the wrong building.
  EXPECT_EQ(ToyCitySceneManager::toyCityIndex, ToyCityGame::MEMORY_GAME);
  EXPECT_TRUE(Plays(ToyCitySceneManager::MUSIC_KEY));
  EXPECT_TRUE(Navigator::ShouldReturnToMetaverse);
  EXPECT_EQ(NavigatorData::Instance().TargetScene, Scenes::PAINT_GAME);
}

class ToyCityTabletTest : public ToyCityTest {
 protected:
  // Set in the constructor because this runs before SetUp. The size gives a 4:3 screen.
  ToyCityTabletTest() { options.size = {1024, 768}; }
};

TEST_F(ToyCityTabletTest, TheBackdropDropsToTheMiddleFarBehind) {
  manager = {};
  Open(Scenes::TOY_KINGDOM);
  const Node backdrop = Stage::Active().Root().Find("Backdrop");
  // The height is 4 lowered by 8, so -4. At a depth of 200 the backdrop is 210 units in front of
  // the camera, which stands at -10.
  EXPECT_EQ(backdrop.WorldPosition(), Vec3(0, 4 - 8, 200));
}

}  // namespace
}  // namespace Vantor::Kelvaro::Minigames::ToyCity
