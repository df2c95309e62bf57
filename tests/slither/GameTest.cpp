// The game's scene: play, the record, the ways out, and the customisation.
#include "SlitherTest.h"
#include "framework/navigation/Navigator.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "games/slither/customize/CustomizeManager.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {
namespace {

namespace Navigator = Marrek::Navigation::Navigator;
using Marrek::BaseUI::AlertDialog;

using Game = SlitherTest;

// Looks up the instance on each call, so it gives the new manager after a reload. A reference kept
// from before would belong to the old scene.
GameManager& manager() { return *GameManager::Instance; }

// Starts play from the menu of an open game and returns the player's snake. The reference is good
// until the scene is replaced.
Snake& Play() {
  manager().OnPlayButton();
  return *manager().playerSnake.Get<Snake>();
}

int ComputersSnakes() {
  return static_cast<int>(std::ranges::count_if(Snake::Live(), [](const Snake* s) { return !s->isPlayer; }));
}

// Answers the open question. True presses the negative button, which is the one that leaves, and
// false presses the positive one, which stays. A failed ASSERT ends this helper but not the
// calling test.
void Answer(bool negative) {
  const Ref<AlertDialog> alert = Stage::FindFirst<AlertDialog>();
  ASSERT_TRUE(alert);
  negative ? alert->OnNegativeClick() : alert->OnPositiveClick();
}

TEST_F(Game, TheRecordShownNeverFallsBelowTheSavedOneNorAboveWhatWasReached) {
  // The record is saved before the scene opens, which reads it for the text checked below.
  Saved().recordScore = 500;
  OpenGame();
  EXPECT_EQ(manager().recordText->text, "500");
  EXPECT_EQ(ComputersSnakes(), 35);
  Snake& player = Play();
  Frames();
  // Points are written straight into the snake, and the frame after it lets the display follow.
  player.points = 800;
  Frames();
  EXPECT_EQ(manager().recordText->text, "800") << "a new best shows live";
  // Sprinting back below the saved record: the record shown is the saved one, not the 800 that was never saved.
  player.points = 450;
  Frames();
  EXPECT_EQ(manager().recordText->text, "500");
  player.DeathRoutine();
  // The result comes some time after the death, so the test waits up to 5 for its logo before it
  // reads the texts.
  ASSERT_TRUE(StepUntil([] { return manager().sizeLogoGO.IsActive(); }, 5));
  EXPECT_EQ(manager().finalRecordText->text, "500");
  EXPECT_EQ(manager().finalScoreText->text, "450");
  EXPECT_FALSE(manager().recordLogoGO.IsActive());
  EXPECT_EQ(Saved().recordScore, 500);
  EXPECT_EQ(ComputersSnakes(), 36) << "one more for the player's death";
}

TEST_F(Game, ReachingTheRecordIsNoRecordAndBeatingItIsSavedAndRestartPlaysAtOnce) {
  Saved().recordScore = 500;
  OpenGame();
  // First the record is merely reached, then beaten by 20. Record logo and size logo exclude each
  // other, so each round checks both.
  for (const int points : {500, 520}) {
    Snake& player = Play();
    Frames();
    player.points = points;
    Frames();
    player.SnakeHead->Die();
    ASSERT_TRUE(StepUntil([] { return UIController::Instance->gameOverCanvas.IsActive(); }, 5));
    const bool record = points > 500;
    EXPECT_EQ(manager().recordLogoGO.IsActive(), record) << points;
    EXPECT_EQ(manager().sizeLogoGO.IsActive(), !record) << points;
    EXPECT_EQ(manager().sizeScoreGO.IsActive(), !record) << points;
    EXPECT_EQ(manager().finalRecordText->text, record ? "520" : "500");
    EXPECT_EQ(Saved().recordScore, record ? 520 : 500);
    manager().OnClickRestart();
    const Ref<GameManager> old = GameManager::Instance;
    // Instance still points to the old manager until the reload is done, so being set is not
    // enough: it also has to be a different one.
    ASSERT_TRUE(StepUntil([&] { return GameManager::Instance && GameManager::Instance != old; }));
    Frames(2);
    EXPECT_TRUE(manager().IsPlaying()) << "a restart plays at once";
    EXPECT_TRUE(manager().playerSnake.IsActive());
    // The flag is static and outlives the scene. It is cleared along with the record, so that what
    // this round left behind cannot affect the next round or test.
    GameManager::autoStart = false;
    Saved().recordScore = 500;
  }
}

TEST_F(Game, GivingUpWhileSnakesDieSavesNothingAndTheNextSceneKeepsTheCatalogue) {
  OpenGame();
  // This Ref turns false once the object it points to is destroyed, which is how the test later
  // sees that the old holder went.
  const Ref<SlitherAccessories> holder = SlitherAccessories::Instance;
  ASSERT_TRUE(holder);
  Snake& player = Play();
  Frames();
  const int record = Saved().recordScore;
  // These points would be a clear record, so an unchanged saved record proves that giving up does
  // not store them.
  player.points = record + 2000;
  manager().OnClickBack();
  Frames();
  const Ref<GameManager> old = GameManager::Instance;
  Answer(true);
  // Deaths in the frames that the reload takes spawn snakes, which read the catalogue as they start.
  for (int frame = 0; frame < 3; ++frame) {
    for (Snake* snake : Snake::Live()) {
      if (!snake->isPlayer && !snake->dieing) {
        snake->DeathRoutine();
        // One death a frame is enough. The loop must also stop here, because a death brings in new
        // snakes and so changes the list being walked.
        break;
      }
    }
    Frames();
  }
  ASSERT_TRUE(StepUntil([&] { return GameManager::Instance && GameManager::Instance != old; }));
  Frames(3);
  EXPECT_FALSE(holder) << "the old holder went with its scene";
  ASSERT_TRUE(SlitherAccessories::Instance);
  EXPECT_FALSE(SlitherAccessories::Instance->slitherAcessories->arenas.empty());
  // A snake that had started without a catalogue would have no colours.
  EXPECT_TRUE(std::ranges::all_of(Snake::Live(), [](const Snake* s) { return s->GetColorTemplate(); }));
  EXPECT_EQ(Saved().recordScore, record);
  EXPECT_FALSE(manager().IsPlaying()) << "back on the main menu";
  EXPECT_TRUE(UIController::Instance->mainMenuCanvas.IsActive());
}

/// A transition screen that takes its steps at once.
class Curtain : public Component {
 protected:
  void OnStart() override {
    // The steps are nested because each has to wait for the one before: the caller is unloaded,
    // then the target loaded, and last the transition scene goes, which holds this component
    // itself.
    Navigator::UnloadCallerScene({this, [this] {
                                    Navigator::LoadTargetScene({this, [] { Navigator::UnloadTransitionScene(); }});
                                  }});
  }
};

TEST_F(Game, LeavingAGameOpenedFromTheWorldReturnsThere) {
  // Both scenes are registered before the game is left. The room can be empty, since the test asks
  // no more than whether it was reached, while the load screen needs the Curtain to carry out the
  // change.
  Stage::Register(Scenes::METAVERSE_GAMEROOM, [](Node) {});
  Stage::Register(Navigator::METAVERSE_LOAD_SCREEN, [](Node root) { root.Add<Curtain>(); });
  OpenGame();
  Navigator::ShouldReturnToMetaverse = true;
  manager().OnClickHome();
  Frames();
  // Staying must leave the question answerable a second time, so the same way out is taken again
  // below.
  Answer(false);
  Step(1);
  EXPECT_TRUE(GameManager::Instance) << "\"Ficar\" stays";
  manager().OnClickHome();
  Frames();
  Answer(true);
  Step(1);
  EXPECT_TRUE(StepUntil([] { return bool(Stage::Find(Scenes::METAVERSE_GAMEROOM)); }));
  // A game opened later must not start playing by itself because of this one.
  EXPECT_FALSE(GameManager::autoStart);
}

// Opens the customisation screen and reads it through its cells: which exist, which are marked as
// chosen, and what the preview wears.
class Customize : public SlitherTest {
 protected:
  void Open() {
    Stage::Load(Scenes::SLITHER_CUSTOMIZE);
    ASSERT_TRUE(StepUntil([] { return bool(CustomizeManager::Instance); }));
    // Two more frames let the screen build its cells after the instance is set.
    Frames(2);
  }
  static CustomizeManager& screen() { return *CustomizeManager::Instance; }
  template <class Cell>
  static std::vector<Ref<Cell>> Cells() {
    return screen().scrollViewParent.GetAllInChildren<Cell>(true);
  }
  template <class Cell>
  static int Marked() {
    // Counts the cells whose own marker is switched on, so a correct choice gives 1 and no choice
    // gives 0.
    return static_cast<int>(
        std::ranges::count_if(Cells<Cell>(), [](const Ref<Cell>& c) { return c->selected.IsActiveSelf(); }));
  }
  // The names of the accessories on the preview. A load that finished too late would show up as a
  // second name.
  static std::vector<std::string> Worn() {
    std::vector<std::string> names;
    for (const Node child : screen().acessoriesParent.Children()) names.push_back(child.Name());
    return names;
  }
};

TEST_F(Customize, ANewProfileMarksNothingAndShowsTheFirstArenaAndColours) {
  Open();
  const SlitherAcessoriesSO& catalogue = SlitherAccessories::Catalogue();
  EXPECT_EQ(screen().arenaSpriteRenderer->sprite.key, catalogue.arenas.front().background);
  for (const CustomizeCategories tab : {CustomizeCategories::ARENAS, CustomizeCategories::COLORS}) {
    // Each of the two tabs shows one kind of cell, so the sum covers whichever is open. The
    // defaults are worn on the preview but must not look like a choice.
    screen().OnClickCategory(static_cast<int>(tab));
    Frames();
    EXPECT_EQ(Marked<ScrollViewArena>() + Marked<ScrollViewColorTemplate>(), 0);
  }
  Step(0.5);
  EXPECT_EQ(screen().snakePieces.front()->color, catalogue.colorTemplates.front().colors.front());
}

TEST_F(Customize, QuickTapsWearOnlyTheLastChoiceAndRemoveTakesItOff) {
  Open();
  screen().OnClickCategory(static_cast<int>(CustomizeCategories::GLASSES));
  Frames();
  const std::vector<Ref<ScrollViewItem>> cells = Cells<ScrollViewItem>();
  ASSERT_GE(cells.size(), 3u);
  // No frame passes between the two taps, so both loads can be under way at once. The result of
  // the first must not end up on the preview.
  cells[0]->OnClick();
  cells[1]->OnClick();
  Frames(3);
  // The node is named after the last part of the asset's path: "a/b/Hat" gives "Hat". Without a
  // slash, rfind returns npos, and npos + 1 is 0, which keeps the whole name.
  EXPECT_THAT(Worn(), ::testing::ElementsAre(cells[1]->item.asset.substr(cells[1]->item.asset.rfind('/') + 1)));
  EXPECT_EQ(Marked<ScrollViewItem>(), 1);
  EXPECT_EQ(Saved().accessoryID, cells[1]->item.id);

  Cells<ScrollViewRemove>().front()->OnClick();
  Frames(3);
  EXPECT_TRUE(Worn().empty());
  EXPECT_EQ(Marked<ScrollViewItem>(), 0);
  // Removing also resets the saved type, so the next game finds no accessory. Another choice must
  // still work afterwards.
  EXPECT_EQ(Saved().accessoryType, CustomizeCategories::NONE);
  cells[2]->OnClick();
  Frames(3);
  EXPECT_THAT(Worn(), ::testing::ElementsAre(cells[2]->item.asset.substr(cells[2]->item.asset.rfind('/') + 1)));

  // The same cell tapped twice before its load ends: the second tap finds the load still running, and the preview
  // still wears what it brings.
  SlitherAcessoriesSO::ForgetLoads();
  // This cell's asset was already asked for at the start of the test. Forgetting the loads makes
  // the first tap start a new one, which the second tap can then meet halfway.
  cells[0]->OnClick();
  cells[0]->OnClick();
  Frames(3);
  EXPECT_THAT(Worn(), ::testing::ElementsAre(cells[0]->item.asset.substr(cells[0]->item.asset.rfind('/') + 1)));
  EXPECT_EQ(Marked<ScrollViewItem>(), 1);

  // Glasses chosen, the head tab marks nothing.
  screen().OnClickCategory(static_cast<int>(CustomizeCategories::HEAD));
  Frames();
  EXPECT_EQ(Marked<ScrollViewItem>(), 0);
}

TEST_F(Customize, ChoicesShowInTheNextGame) {
  Open();
  screen().OnClickCategory(static_cast<int>(CustomizeCategories::HEAD));
  Frames();
  // The last entries are chosen on each tab, because the first arena and the first colours are
  // also the defaults and would prove nothing.
  const Ref<ScrollViewItem> hat = Cells<ScrollViewItem>().back();
  // Names and ids are copied out as strings, since the cells go with the screen when it is left.
  const std::string hatAsset = hat->item.asset;
  hat->OnClick();
  screen().OnClickCategory(static_cast<int>(CustomizeCategories::ARENAS));
  Frames();
  const Ref<ScrollViewArena> arena = Cells<ScrollViewArena>().back();
  const std::string arenaPicture = arena->arena.background;
  arena->OnClick();
  screen().OnClickCategory(static_cast<int>(CustomizeCategories::COLORS));
  Frames();
  const Ref<ScrollViewColorTemplate> colors = Cells<ScrollViewColorTemplate>().back();
  const std::string colorsId = colors->colorTemplate.id;
  colors->OnClick();
  screen().OnChangeName("Lia");

  screen().OnClickBack();
  ASSERT_TRUE(StepUntil([] { return bool(GameManager::Instance); }));
  Frames(2);
  EXPECT_EQ(manager().waterSpriteRenderer->sprite.key, arenaPicture);
  Snake& player = Play();
  // The accessory is loaded after the snake has started, so it may take up to 2 to appear.
  ASSERT_TRUE(StepUntil([&] { return player.acessoriesParent.ChildCount() == 1; }, 2));
  EXPECT_EQ(player.acessoriesParent.Child(0).Name(), hatAsset.substr(hatAsset.rfind('/') + 1));
  EXPECT_EQ(player.GetColorTemplate()->id, colorsId);
  EXPECT_EQ(player.nickName, "Lia");
}

}  // namespace
}  // namespace Vantor::Kelvaro::Modules::Games::Slither
