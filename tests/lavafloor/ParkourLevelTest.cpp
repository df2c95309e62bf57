// The level's manager, hearts, gem counter, checkpoints and continue panel, in a real level.
#include "ParkourTest.h"
#include "engine/input/Input.h"
#include "engine/render3d/MeshRenderer.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "framework/ui/dialogs/Toast.h"
#include "games/lavafloor/parkour/props/Props.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

using testing::ElementsAre;

// Opacity of each heart in the order of the `hearts` list: 1 is fully shown, 0 is gone.
std::vector<float> HeartAlphas() {
  std::vector<float> alphas;
  for (const Ref<Image>& heart : ParkourInfoController::Instance->hearts) alphas.push_back(heart->color.a);
  return alphas;
}

// The life count changes at once while the pictures follow over time, so the two are checked
// apart, with steps before each look at the hearts.
TEST_F(ParkourTest, HeartsFallFromTheEndAndOnlyThoseOfTheLivesLeftComeBack) {
  OpenLevel(0, 0.5);
  // Lost before the entrance reaches it, the last heart stays away.
  hud().LoseHeart();
  EXPECT_EQ(hud().lives, 2);
  Step(3);
  EXPECT_THAT(HeartAlphas(), ElementsAre(1, 1, 0));
  hud().LoseHeart();
  hud().LoseHeart();
  // One loss more than there are lives: the count goes 2, 1, 0 and then stays at 0.
  hud().LoseHeart();
  EXPECT_EQ(hud().lives, 0);
  Step(0.5);
  EXPECT_THAT(HeartAlphas(), ElementsAre(0, 0, 0));

  hud().RestoreAllLives();
  EXPECT_EQ(hud().lives, 3);
  // The lives are back already, but the hearts are still hidden after 3.9 seconds and all shown by
  // 5.1. Changing the delay or the fade of their return means changing both steps.
  Step(3.9);
  EXPECT_THAT(HeartAlphas(), ElementsAre(0, 0, 0));
  Step(1.2);
  EXPECT_THAT(HeartAlphas(), ElementsAre(1, 1, 1));
  // Shown, each heart beats gently about its full size.
  std::vector<float> was;
  for (const Ref<Image>& heart : hud().hearts) was.push_back(heart->Object().Scale().x);
  Step(0.3);
  for (size_t i = 0; i < was.size(); ++i) {
    const float now = hud().hearts[i]->Object().Scale().x;
    // The scale has to differ from the earlier sample and also stay within the beat's range, so
    // neither a still heart nor a runaway one passes.
    EXPECT_NE(now, was[i]) << i;
    EXPECT_GE(now, 1.19f) << i;
    EXPECT_LE(now, 1.33f) << i;
  }
}

TEST_F(ParkourTest, GemsShowOnTheLabelAndTheFill) {
  OpenLevel(0, 0.1);
  for (int gem = 0; gem < 7; ++gem) hud().AddGemCollected();
  EXPECT_EQ(hud().gemsText->text, "7/10");
  EXPECT_FLOAT_EQ(hud().gemFillImage->fillAmount, 0.7f);
  EXPECT_EQ(ParkourInfoController::gemsCollected, 7);
}

TEST_F(ParkourTest, TheGemsAreDrawnAsCopiesOfOneAndStillBobAndPlayTheirCatch) {
  OpenLevel(0, 0.1);
  const std::vector<Ref<Gem>> gems = Stage::FindAll<Gem>();
  ASSERT_EQ(gems.size(), 10u);
  // Holds mesh addresses, so a single entry at the end proves that the ten gems share one mesh and
  // not merely equal ones.
  std::set<const Mesh*> meshes;
  std::vector<Vec3> before;
  for (const Ref<Gem>& gem : gems) {
    // No skinned renderer may remain under a gem; the movement checked below has to come from the
    // node that carries the plain mesh.
    EXPECT_TRUE(gem->Object().GetAllInChildren<SkinnedMeshRenderer>().empty());
    const std::vector<Ref<MeshRenderer>> shown = gem->Object().GetAllInChildren<MeshRenderer>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0]->mesh->IsSkinned());
    meshes.insert(shown[0]->mesh.get());
    before.push_back(shown[0]->Object().WorldPosition());
  }
  EXPECT_EQ(meshes.size(), 1u) << "one mesh for all ten";
  Step(0.6);
  for (size_t i = 0; i < gems.size(); ++i) {
    const Node jewel = gems[i]->Object().GetAllInChildren<MeshRenderer>()[0]->Object();
    EXPECT_GT(glm::distance(jewel.WorldPosition(), before[i]), 0.01f) << "gem " << i << " bobs";
  }
  // Caught, the jewel leaps and swells.
  const Node jewel = gems[0]->Object().GetAllInChildren<MeshRenderer>()[0]->Object();
  const float rest = jewel.WorldScale().x;
  // Sets the animator's flag directly, so the catch plays without a player touching the gem.
  gems[0]->animatedGem->SetBool("get", true);
  Step(0.15);
  EXPECT_GT(jewel.WorldScale().x, rest * 1.2f);
}

// Each row finishes one level. In the first, the newest level 2 is won with 4 gems and no record:
// progress goes from 2 to 3 and 4 is stored. In the second, level 0 is replayed with 3 gems
// against a best of 4: progress stays at 3 and the 4 is kept. In the third, 6 gems on level 1
// replace the stored 4.
TEST_F(ParkourTest, AFinishOpensTheNextLevelOnceAndKeepsTheBestGems) {
  struct Case {
    int current, progress, storedGems, gems, progressAfter, gemsAfter;
  };
  for (const Case c : {Case{2, 2, -1, 4, 3, 4}, Case{0, 3, 4, 3, 3, 4}, Case{1, 3, 4, 6, 3, 6}}) {
    OpenLevel(0, 0.1);
    LavaFloorData& data = LavaData();
    data.parkourCurrentLevel = c.current;
    data.parkourProgressLevel = c.progress;
    data.parkourLevels->clear();
    // A negative `storedGems` means that the level has no record yet, so none is written.
    if (c.storedGems >= 0) data.SetParkourLevel(c.current, c.storedGems);
    ParkourInfoController::gemsCollected = c.gems;
    ParkourGameManager::Instance->OnFinishLevel();
    // A repeated finish must change nothing more: if each call moved the progress on, the first
    // row would end at 4 instead of 3.
    ParkourGameManager::Instance->OnFinishLevel();
    EXPECT_EQ(data.parkourProgressLevel, c.progressAfter) << c.current;
    EXPECT_EQ(data.GetLevelGems(c.current), c.gemsAfter) << c.current;
    // Lets the change of scene complete before the next row opens a level.
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "LF_ParkourResults"; }, 5));
  }
}

TEST_F(ParkourTest, TheContinuePanelTakesFiveHundredCoinsAndOffersOnlyOnce) {
  OpenLevel(0, 0.1);
  ParkourADController& panel = *ParkourADController::Instance;
  int continued = 0, restarted = 0;
  // The first callback is for continuing and the second for restarting; the counters show which
  // ran and how often.
  panel.Show({&panel, [&] { ++continued; }}, {&panel, [&] { ++restarted; }});
  // No advert is ready off a phone: the coins' control shows instead.
  EXPECT_FALSE(panel.adButton.IsActiveSelf());
  EXPECT_TRUE(panel.continueButton.IsActiveSelf());

  // One coin short of the price: a toast appears, the panel stays open and nothing is taken.
  MoneySystem::Instance().SetCoins(499);
  panel.OnClickCoins();
  EXPECT_TRUE(Stage::FindFirst<Marrek::BaseUI::Toast>());
  EXPECT_TRUE(panel.IsShown());
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), 499);

  // Exactly the price is enough and leaves 0. The restart and the advert asked for afterwards
  // reach a closed panel and must run neither callback.
  MoneySystem::Instance().SetCoins(500);
  panel.OnClickCoins();
  panel.OnClickRestart();
  panel.ShowAD();
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(restarted, 0);
  EXPECT_FALSE(panel.IsShown());
  EXPECT_EQ(MoneySystem::Instance().GetPlayerCoinsInt(), 0);
}

TEST_F(ParkourTest, PauseHoldsTheLevelAndTheBackKeyThenLeavesAsSairDoes) {
  OpenLevel(0, 0.1);
  ParkourGameManager::Instance->PauseButton();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Stage::FindFirst<Marrek::BaseUI::AlertDialog>());
  // Pressed while the pause dialog is open, the back key counts as the answer to leave, and time
  // has to run again at once.
  Press(Key::Back);
  EXPECT_EQ(Time::Scale(), 1);
  // Once leaving has begun, pause does nothing.
  ParkourGameManager::Instance->PauseButton();
  EXPECT_EQ(Time::Scale(), 1);
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "LF_ParkourMenu"; }, 5));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ParkourTest, FicarGoesOnAndALevelUnloadedWhilePausedLeavesTimeRunning) {
  OpenLevel(0, 0.1);
  ParkourGameManager::Instance->PauseButton();
  Stage::FindFirst<Marrek::BaseUI::AlertDialog>()->OnPositiveClick();
  EXPECT_EQ(Time::Scale(), 1);
  // Gives a departure started by mistake the time to show before the scene is checked.
  Step(1);
  EXPECT_EQ(ActiveScene(), LEVEL_SCENES[0]);
  ParkourGameManager::Instance->PauseButton();
  // The scene is replaced with the dialog still unanswered, so no button restores the time scale;
  // unloading the level has to do it.
  Stage::Load("LF_ParkourMenu");
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "LF_ParkourMenu"; }, 5));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ParkourTest, ACheckpointMovesTheRespawnOnceUntilTheLevelRestarts) {
  OpenLevel(0, 0.1);
  std::vector<Ref<ParkourCheckpoint>>& checkpoints = ParkourGameManager::Instance->checkpoints;
  // Guards the two indexed accesses below, which would read past the end of a shorter list.
  ASSERT_GE(checkpoints.size(), 2u);
  ParkourCheckpoint &older = *checkpoints[0], &newer = *checkpoints[1];
  newer.OnTriggerEnter(PlayerCollider());
  // The checkpoint touched last wins, even though it comes earlier in the list. Touching `newer`
  // again then changes nothing, because it has already been used.
  older.OnTriggerEnter(PlayerCollider());
  EXPECT_EQ(player().checkpointPosition, older.Object().WorldPosition());
  newer.OnTriggerEnter(PlayerCollider());
  EXPECT_EQ(player().checkpointPosition, older.Object().WorldPosition());
  ParkourGameManager::Instance->ResetCheckpoints();
  EXPECT_FALSE(older.active);
  EXPECT_FALSE(newer.active);
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
