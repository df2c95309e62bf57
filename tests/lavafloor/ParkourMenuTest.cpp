// The level menu, the results and the story's opening and ending.
#include "ParkourTest.h"
#include "engine/audio/AudioSource.h"
#include "games/lavafloor/parkour/menu/Menu.h"
#include "games/lavafloor/parkour/props/Props.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

// Progress is the highest index open, so 2 opens levels 0, 1 and 2 and leaves 3 and 4 padlocked.
// An open level without a record shows 0/10.
TEST_F(ParkourTest, TheMenuOpensTheLevelsReachedAndOnlyTheFirstChoice) {
  LavaData().parkourProgressLevel = 2;
  LavaData().SetParkourLevel(1, 7);
  Stage::Load("LF_ParkourMenu");
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(ParkourMenuView::Instance); }, 5));
  Frames(2);
  std::vector<Ref<ParkourLevelSelector>> buttons = Stage::FindAll<ParkourLevelSelector>();
  std::ranges::sort(buttons, {}, [](const Ref<ParkourLevelSelector>& b) { return b->level; });
  ASSERT_EQ(buttons.size(), 5u);
  std::vector<bool> open, padlocked;
  for (const auto& button : buttons) {
    open.push_back(button->button->interactable);
    padlocked.push_back(button->padlock.IsActiveSelf());
  }
  EXPECT_EQ(open, (std::vector{true, true, true, false, false}));
  EXPECT_EQ(padlocked, (std::vector{false, false, false, true, true}));
  EXPECT_EQ(buttons[1]->gemText->text, "7/10");
  EXPECT_EQ(buttons[2]->gemText->text, "0/10");
  EXPECT_FLOAT_EQ(buttons[2]->gemFill->fillAmount, 0);

  // A locked level must not start loading, or it would block the valid choice that follows.
  buttons[3]->OnClick();
  EXPECT_FALSE(ParkourMenuView::Instance->isLoading);
  buttons[2]->OnClick();
  // Comes while level 2 is already loading, so it is ignored and `parkourCurrentLevel` stays at 2.
  buttons[1]->OnClick();
  EXPECT_EQ(LavaData().parkourCurrentLevel, 2);
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == LEVEL_SCENES[2]; }, 10));
  // The loading scene may outlast the moment the level becomes active, so its removal has a wait
  // of its own.
  EXPECT_TRUE(StepUntil([] { return !Stage::Find("LF_ParkourLoading"); }, 5));
}

// The two counts run one after the other: the gems are still short of 6 at 1.4 seconds and
// complete at 1.6, when the enemies still read 0; by 3.2 those have reached 3. The steps add up,
// so changing one shifts each later check.
TEST_F(ParkourTest, TheResultsCountTheGemsUpThenTheEnemies) {
  LavaData().parkourCurrentLevel = 4;
  ParkourInfoController::gemsCollected = 6;
  ParkourInfoController::enemiesKilled = 3;
  Stage::Load("LF_ParkourResults");
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::FindFirst<ParkourResults>()); }, 5));
  ParkourResults& results = *Stage::FindFirst<ParkourResults>();
  EXPECT_EQ(results.levelText->text, "FASE 5");
  Step(1.4);
  EXPECT_NE(results.gemsText->text, "6/10");
  Step(0.2);
  EXPECT_EQ(results.gemsText->text, "6/10");
  EXPECT_FLOAT_EQ(results.gemFillImage->fillAmount, 0.6f);
  EXPECT_EQ(results.enemiesText->text, "0");
  Step(1.6);
  EXPECT_EQ(results.enemiesText->text, "3");
  results.ContinueButton();
  // A second tap while the scene is changing must do no harm: the menu still has to open.
  results.ContinueButton();
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "LF_ParkourMenu"; }, 5));
}

// Starts from level 3 to show when the value changes: it is still 3 after 22 seconds of the
// opening and is 0 once the first level is active.
TEST_F(ParkourTest, TheOpeningLeadsToTheFirstLevelAsLevelZero) {
  LavaData().parkourCurrentLevel = 3;
  Stage::Load("LF_ParkourIntro");
  Step(22);
  EXPECT_EQ(LavaData().parkourCurrentLevel, 3);
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == LEVEL_SCENES[0]; }, 10));
  EXPECT_EQ(LavaData().parkourCurrentLevel, 0);
}

TEST_F(ParkourTest, TheEndingCheersAndGoesBackToTheMenu) {
  Stage::Load("LF_ParkourDragonEnding");
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Stage::FindFirst<ParkourEndingCutscene>()); }, 5));
  ParkourEndingCutscene& ending = *Stage::FindFirst<ParkourEndingCutscene>();
  // The way out is hidden at first and appears during the next 1.6 seconds, together with the
  // player.
  EXPECT_FALSE(ending.continueCanvas.IsActiveSelf());
  Step(1.6);
  EXPECT_TRUE(ending.player.IsActiveSelf());
  EXPECT_TRUE(ending.continueCanvas.IsActiveSelf());
  ending.LoadNextScene();
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "LF_ParkourMenu"; }, 5));
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

// Builds a scene's music node. `Music` is added last, so the source beside it already has its
// clip, volume and loop setting by then.
void WithMusic(Node root, const std::string& tune, float volume) {
  const Node player = root.AddChild("Music");
  auto& source = player.Add<AudioSource>();
  source.clip = AudioClip(tune);
  source.volume = volume;
  source.loop = true;
  player.Add<Music>();
}

// The first player stays the only one across scenes. Asked for the same tune, it plays on and
// keeps its volume of 0.4, although the second scene asks for 1. Asked for another tune, it takes
// over that clip and its volume of 0.6.
TEST_F(ParkourTest, OneMusicPlayerLivesOnAndTakesOnlyANewTune) {
  Show([](Node root) { WithMusic(root, "Parkour/menu_theme", 0.4f); }, "First");
  const Ref<Music> first = Music::Instance();
  ASSERT_TRUE(first);
  Step(1);
  const Ref<AudioSource> playing = first->Object().Get<AudioSource>();
  // The position before the second scene loads; a restart of the tune would put the later reading
  // below it.
  const float into = playing->Time();
  Show([](Node root) { WithMusic(root, "Parkour/menu_theme", 1); }, "Second");
  EXPECT_EQ(Music::Instance(), first);
  EXPECT_EQ(Stage::FindAll<Music>().size(), 1u);
  EXPECT_GE(playing->Time(), into);
  EXPECT_FLOAT_EQ(playing->volume, 0.4f);

  Show([](Node root) { WithMusic(root, "Parkour/level_theme", 0.6f); }, "Third");
  EXPECT_EQ(Music::Instance(), first);
  EXPECT_EQ(playing->clip, AudioClip("Parkour/level_theme"));
  EXPECT_FLOAT_EQ(playing->volume, 0.6f);
  // At least a second of the first tune had played, so a time this near zero shows that the new
  // one began from its start.
  EXPECT_LT(playing->Time(), 0.1f);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
