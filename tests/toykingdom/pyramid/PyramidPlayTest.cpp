// The pyramid's own scene in this process: what the door, the ropes, the chest and the jewel holder answer to a play
// set up by hand, and what a way out leaves behind.
#include <gmock/gmock.h>

#include "app/tables/Scenes.h"
#include "framework/navigation/Navigator.h"
#include "framework/navigation/NavigatorData.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "framework/ui/input/ClickableGameElement.h"
#include "games/toykingdom/pyramid/Play.h"
#include "games/toykingdom/pyramid/Puzzles.h"
#include "games/toykingdom/pyramid/SceneManager.h"
#include "games/toykingdom/pyramid/Scenery.h"
#include "games/toykingdom/pyramid/Speech.h"
#include "games/toykingdom/pyramid/SphinxQuiz.h"
#include "toykingdom/ToyKingdomTest.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {
namespace {

using namespace Play;
using Application::UI::SpeechController;
using Marrek::Interactions::ClickableGameElement;
namespace Navigator = Marrek::Navigation::Navigator;

// Runs against the real scene, but the tests set puzzle marks, held items and the current room
// directly, so each can begin at the moment it is about without playing up to it.
class PyramidPlayTest : public ToyKingdomTest {
 protected:
  void SetUp() override {
    ToyKingdomTest::SetUp();
    Open(Scenes::PIRAMID_KINGDOM);
    // The opening sequence brings the intro; closing it lets the scenery answer.
    ASSERT_TRUE(StepUntil([] { return Heard() == Line("intro"); }));
    Hush();
    // Scenery is held back while a dialog counts as being in front, so a count left above zero
    // here would spoil every test that follows.
    ASSERT_EQ(ClickableGameElement::dialogsInFront, 0);
  }

  // Lines are compared by their text, looked up in the loaded scene's own dictionary, so the tests
  // need no wording of their own. An unknown key throws.
  static std::string Line(const std::string& key) {
    return PiramidSpeechInstantiator::Instance->speechDictionary.at(key).messageText;
  }
  /// The line in the balloon, or nothing once it has gone.
  static std::string Heard() {
    // The count of dialogs in front decides whether a line still stands; the balloon's text alone
    // does not tell that it has been closed.
    const auto& balloon = SpeechController::Instance;
    return balloon && ClickableGameElement::dialogsInFront > 0 ? balloon->currentSpeech.messageText : "";
  }
  void Hush() {
    SpeechController::Instance->HideSpeech();
    Step(1);
  }
  /// What the host says to `tap`, after which the balloon is closed again.
  std::string Answer(const std::function<void()>& tap) {
    // The line is read shortly after the tap and before the balloon is closed, since Heard gives
    // nothing afterwards. A tap that brings no speech returns an empty string and skips the
    // closing.
    tap();
    Step(0.1);
    const std::string said = Heard();
    if (!said.empty()) Hush();
    return said;
  }
  // Picking fills a slot but does not move the item's state, so the state is set here as well. The
  // cast relies on both enums listing the items in the same order with PiramidItems one ahead, so
  // none must not be passed.
  static void Hold(PiramidItems item, bool selected) {
    Inventory().PickItem(item);
    SetState(Item(int(item) - 1), ItemState::onInventory);
    if (!selected) return;
    for (const auto& slot : Inventory().interfaceItems) {
      // The inventory is told of the selection directly, so this does not toggle as a click on the
      // slot would.
      if (slot->currentItem() == item) Inventory().InformItemSelected(slot);
    }
  }
  // Only the mark changes: no light, sound or speech that solving the puzzle in play would bring
  // is set off here.
  static void Solve(Puzzle puzzle) { State().puzzleStateDictionary[puzzle] = PiramidGameState::PuzzleState::solved; }
  // Throws when the component is not there, so that a test stops with a message instead of using
  // an empty reference.
  template <class T>
  static T& The() {
    const Ref<T> found = Stage::FindFirst<T>(true);
    if (!found) throw std::runtime_error("No such component in the pyramid");
    return *found;
  }
};

// The rope puzzle stands for the sun. With neither puzzle or only the ropes done the door says
// entryDoor1, with only the jewels entryDoor2, and a selected item brings entryDoor3 instead.
TEST_F(PyramidPlayTest, TheEntryDoorHintsUntilTheSunAndTheJewelsAreBothDone) {
  auto& door = The<EntryDoor>();
  const auto knock = [&] { return Answer([&] { door.OnClick(); }); };
  EXPECT_EQ(knock(), Line("entryDoor1"));
  Hold(PiramidItems::shovel, true);
  EXPECT_EQ(knock(), Line("entryDoor3"));
  EXPECT_TRUE(Inventory().HasSelectedItem());
  // The door turned the shovel down and left it selected, so it is put away by hand; otherwise the
  // next knocks would be about the item and not about the puzzles.
  Inventory().InformItemUnselected();

  Solve(Puzzle::ropePuzzle);
  EXPECT_EQ(knock(), Line("entryDoor1"));
  // The ropes are taken back so that the jewels can be tried alone.
  State().puzzleStateDictionary[Puzzle::ropePuzzle] = PiramidGameState::PuzzleState::unsolved;
  Solve(Puzzle::jewelPuzzle);
  EXPECT_EQ(knock(), Line("entryDoor2"));

  Solve(Puzzle::ropePuzzle);
  // Called without knock, because the answer is now a dialog and not a line to be heard and
  // closed.
  door.OnClick();
  Step(1);
  const Ref<PiramidWinDialog> win = Stage::FindFirst<PiramidWinDialog>();
  ASSERT_TRUE(win);
  // The door itself goes with the win, so that the dialog's backdrop alone takes the taps.
  EXPECT_FALSE(Stage::FindFirst<EntryDoor>());

  // Home is where the win's way out ends, also for a play that the world's game room opened.
  Navigator::ShouldReturnToMetaverse = true;
  win->OnHomeClick();
  EXPECT_FALSE(Navigator::ShouldReturnToMetaverse);
  // The target is read while the way out may still be running; TearDown waits for it to end.
  EXPECT_EQ(Marrek::Navigation::NavigatorData::Instance().TargetScene, Scenes::HOME);
}

// Four left pulls count in all: the first leaves the ropes at 2 and 4, the second brings the
// water, and the fourth brings the sun with the ropes at 5 and 1. Each needs the lock of the pull
// before it to have run out.
TEST_F(PyramidPlayTest, TheRopesMoveOnceInTheirLockAndReleaseTheWaterOnTheWayToTheSun) {
  auto& ropes = The<RopesMiniGame>();
  PiramidNavigationController::Instance->currentLocation = Location::sunny;
  ropes.OnLeftRopeClick();
  ropes.OnLeftRopeClick();
  // Two calls, one move: the second falls within the lock of the first and changes nothing.
  EXPECT_EQ(std::pair(ropes.ropeLeftPosition, ropes.ropeRightPosition), std::pair(2, 4));
  Step(RopesMiniGame::LOCK_TIME + 0.1);
  // Pulled from elsewhere, nothing moves, but the ropes still lock.
  PiramidNavigationController::Instance->currentLocation = Location::fountain;
  ropes.OnRightRopeClick();
  EXPECT_FALSE(ropes.ropesClickable);
  EXPECT_EQ(ropes.ropeLeftPosition, 2);
  // Back in the sun room, as the ropes move only for a child who stands there.
  PiramidNavigationController::Instance->currentLocation = Location::sunny;

  Step(RopesMiniGame::LOCK_TIME + 0.1);
  ropes.OnLeftRopeClick();
  // The outcome of a pull shows only once the ropes have finished moving, so the marks are read
  // after the animation and not right after the click.
  Step(ropes.animSpeed + 0.2);
  EXPECT_TRUE(Solved(Puzzle::ropeFountain));
  EXPECT_FALSE(Solved(Puzzle::ropePuzzle));
  EXPECT_TRUE(ropes.hippoInFountain.IsActiveSelf());
  EXPECT_TRUE(Marrek::Sound::SoundManager::Instance().IsPlaying("watherClip"));
  EXPECT_EQ(Heard(), Line("stage3"));
  Hush();

  for (int pull = 0; pull < 2; ++pull) {
    Step(RopesMiniGame::LOCK_TIME + 0.1);
    ropes.OnLeftRopeClick();
  }
  Step(ropes.animSpeed + 0.7);
  EXPECT_TRUE(Solved(Puzzle::ropePuzzle));
  EXPECT_FLOAT_EQ(ropes.globalLight->intensity, 1.1f);
  EXPECT_EQ(Heard(), Line("stage2"));
  Hush();
  // With the sun back, the ropes stay where they are.
  Step(RopesMiniGame::LOCK_TIME + 0.1);
  ropes.OnRightRopeClick();
  EXPECT_EQ(std::pair(ropes.ropeLeftPosition, ropes.ropeRightPosition), std::pair(5, 1));
}

// The signs come round after five taps, and the full turn shows that "=" in the first place does
// not win. Two more taps put "x" there again, and the second sign then needs its fourth tap to
// reach "=".
TEST_F(PyramidPlayTest, OnlyXThenEqualsOpensTheChest) {
  auto& chest = The<ChestMiniGame>();
  std::vector<std::string> cycle;
  for (int tap = 0; tap < 5; ++tap) {
    chest.OnFirstSimbolClick();
    cycle.push_back(chest.firstSimbolText->text);
  }
  EXPECT_THAT(cycle, testing::ElementsAre("-", "x", "/", "=", "+"));
  EXPECT_FALSE(chest.isGameWon);
  chest.OnFirstSimbolClick();
  chest.OnFirstSimbolClick();
  for (int tap = 0; tap < 3; ++tap) chest.OnSecondSimbolClick();
  EXPECT_FALSE(chest.isGameWon);
  chest.OnSecondSimbolClick();
  EXPECT_TRUE(chest.isGameWon);
  EXPECT_TRUE(Solved(Puzzle::chestPuzzle));
  EXPECT_EQ(Heard(), Line("treasure3"));
  chest.OnFirstSimbolClick();
  // Once won, the chest takes no more taps, so the sign stays at "x".
  EXPECT_EQ(chest.firstSimbolText->text, "x");
}

// The line depends on which stones lie in the holder and not on their order, as the first two rows
// show: both lack the gnu and both expect stonePlacement9.
TEST_F(PyramidPlayTest, TheSecondStoneNamesTheOneStillMissingAndTheThirdOpensTheBox) {
  struct Case {
    std::vector<PiramidItems> stones;
    std::string second;
  };
  const std::vector<Case> cases{
      {{PiramidItems::flyingCreature, PiramidItems::hippoCreature}, "stonePlacement9"},
      {{PiramidItems::hippoCreature, PiramidItems::flyingCreature}, "stonePlacement9"},
      {{PiramidItems::flyingCreature, PiramidItems::gnuCreature}, "stonePlacement11"},
      {{PiramidItems::gnuCreature, PiramidItems::hippoCreature}, "stonePlacement10"},
  };
  for (const Case& test : cases) {
    // Stones placed in one case stay in the holder, so each case starts from a newly loaded scene.
    Open(Scenes::PIRAMID_KINGDOM);
    ASSERT_TRUE(StepUntil([] { return Heard() == Line("intro"); }));
    Hush();
    auto& holder = The<JewelHolder>();
    EXPECT_EQ(Answer([&] { holder.OnClick(); }), Line("stonePlacement2"));
    Hold(PiramidItems::sickle, true);
    // A tool is refused and kept: its state stays onInventory, and it has to be unselected before
    // a stone can be the selected item.
    EXPECT_EQ(Answer([&] { holder.OnClick(); }), Line("stonePlacement7"));
    EXPECT_EQ(StateOf(Item::sickle), ItemState::onInventory);
    Inventory().InformItemUnselected();

    std::vector<std::string> said;
    for (const PiramidItems stone : test.stones) {
      Hold(stone, true);
      holder.OnClick();
      // The line about a stone comes when its placing has ended, hence the wait before it is read.
      Step(holder.animTime + 0.1);
      said.push_back(Heard());
      Hush();
    }
    EXPECT_EQ(said, (std::vector{Line("stonePlacement3"), Line(test.second)})) << test.second;
  }

  // The third: the box opens, and what is said next waits on the sun.
  auto& holder = The<JewelHolder>();
  // This goes on from the last case of the table, which left the gnu and the hippo in place.
  // Another case put last would need another stone here.
  Hold(PiramidItems::flyingCreature, true);
  holder.OnBirdClick();
  Step(holder.animTime + 0.1);
  EXPECT_EQ(Heard(), Line("stonePlacement5"));
  EXPECT_TRUE(Solved(Puzzle::jewelPuzzle));
  EXPECT_FALSE(holder.doorRenderer->IsEnabled());
  Hush();
  EXPECT_EQ(Answer([&] { holder.OnClick(); }), Line("stonePlacement8"));
}

TEST_F(PyramidPlayTest, TheRoomsFormARingAndEachArrowShowsOnArrival) {
  auto& navigation = *PiramidNavigationController::Instance;
  // The letters are gathered in the fixed order L, R, D, U, so a room with several arrows would
  // still give one predictable string.
  const auto arrows = [&] {
    std::string shown;
    for (const auto& [arrow, name] : {std::pair{navigation.leftButton, 'L'},
                                      {navigation.rightButton, 'R'},
                                      {navigation.downButton, 'D'},
                                      {navigation.upButton, 'U'}}) {
      if (arrow.IsActiveSelf()) shown += name;
    }
    return shown;
  };
  EXPECT_EQ(arrows(), "R");
  struct Move {
    std::function<void()> input;
    Location to;
    std::string arrows;
    /// From the fountain the sun room's arrow shows before the camera arrives.
    bool atOnce = false;
  };
  // Round the ring, with the two side trips; the sun room's left arrow leads on to the fountain too.
  const std::vector<Move> moves{
      {[&] { navigation.OnRight(); }, Location::sphynx, "L"},
      {[&] { navigation.OnBToCDoorClick(); }, Location::sunny, "R"},
      {[&] { navigation.OnLeft(); }, Location::fountain, "L"},
      {[&] { navigation.OnLeft(); }, Location::sunny, "R", true},
      {[&] { navigation.OnRight(); }, Location::fountain, "L"},
      {[&] { navigation.OnDToADoorClick(); }, Location::warrior, "R"},
      {[&] { navigation.OnJewelClick(); }, Location::jewelBox, "D"},
      {[&] { navigation.OnDown(); }, Location::warrior, "R"},
      {[&] { navigation.OnRight(); }, Location::sphynx, "L"},
      {[&] { navigation.OnSecrectClick(); }, Location::secretRoom, "D"},
      {[&] { navigation.OnDown(); }, Location::sphynx, "L"},
      {[&] { navigation.OnLeft(); }, Location::warrior, "R"},
  };
  for (const Move& move : moves) {
    // The index is the distance from the start of the vector, which holds only because move is a
    // reference into it and not a copy.
    const auto index = &move - moves.data();
    // Handlers of other rooms, and the up arrow, do nothing.
    navigation.OnUp();
    move.input();
    // The location changes with the input, while the camera is still on its way; the arrows are
    // gone until it arrives, except where atOnce says otherwise.
    EXPECT_EQ(navigation.currentLocation, move.to) << index;
    EXPECT_EQ(arrows(), move.atOnce ? move.arrows : "") << index;
    // The longest way, down the stairs and through a black-out, takes twice the travel time.
    Step(2 * navigation.cameraManAnimator->travelTime + 0.2);
    EXPECT_EQ(arrows(), move.arrows) << index;
  }
}

TEST_F(PyramidPlayTest, TheSunRoomIsDimUntilTheSunAndTheChestSpeaksOnceAVisit) {
  auto& navigation = *PiramidNavigationController::Instance;
  auto& camera = *navigation.cameraManAnimator;
  // One whole round from the warrior's room through sphinx, sun and fountain and back, so it can
  // be called again at once. The light is taken after the camera has reached the sun room, before
  // the round goes on.
  const auto visitSun = [&] {
    navigation.OnRight();
    Step(camera.travelTime + 0.2);
    navigation.OnBToCDoorClick();
    Step(camera.travelTime + 0.2);
    const float light = camera.globalLight->intensity;
    navigation.OnRight();
    Step(camera.travelTime + 0.2);
    navigation.OnDToADoorClick();
    Step(camera.travelTime + 0.2);
    return light;
  };
  EXPECT_FLOAT_EQ(visitSun(), camera.sunnyUnsolvedLightIntensity);
  Solve(Puzzle::ropePuzzle);
  EXPECT_FLOAT_EQ(visitSun(), camera.sunnySolvedLightIntensity);
  // The round has ended in the warrior's room, where the light is full again whatever the sun room
  // had.
  EXPECT_FLOAT_EQ(camera.globalLight->intensity, camera.fullLightIntensity);

  auto& chest = The<PiramidChestClick>();
  navigation.OnRight();
  Step(camera.travelTime + 0.2);
  navigation.OnSecrectClick();
  Step(camera.travelTime + 0.2);
  EXPECT_EQ(Answer([&] { chest.OnClick(); }), Line("treasure1"));
  EXPECT_EQ(Answer([&] { chest.OnClick(); }), "");
  navigation.OnDown();
  // The way up from the secret room is given twice the travel time; going in again before it ends
  // would not be a new visit from the sphinx's room.
  Step(2 * camera.travelTime + 0.2);
  navigation.OnSecrectClick();
  Step(camera.travelTime + 0.2);
  EXPECT_EQ(Answer([&] { chest.OnClick(); }), Line("treasure2"));
}

TEST_F(PyramidPlayTest, TheQuizCountsRightAnswersWaitsASecondAndOpensTheDoor) {
  PiramidNavigationController::Instance->currentLocation = Location::sphynx;
  The<Sphynx>().OnClick();
  Step(1);
  const Ref<SphynxMiniGame> quiz = Stage::FindFirst<SphynxMiniGame>();
  ASSERT_TRUE(quiz);
  EXPECT_EQ(quiz->questionCounterText->text, "0/3");
  const auto answer = [&](bool right) {
    const int correct = quiz->currentQuestion.correctAnswer;
    // A wrong answer is the next of the three, wrapping round: with 2 correct it picks 0, so it
    // can never hit the right one.
    quiz->OnAnswer(right ? correct : (correct + 1) % 3);
  };
  const std::string first = quiz->currentQuestion.question;
  answer(false);
  // During the pause, the answers take no taps.
  answer(true);
  EXPECT_EQ(quiz->questionCounterText->text, "0/3");
  Step(1.1);
  // A wrong answer costs no point but still moves the quiz on to another question.
  EXPECT_NE(quiz->currentQuestion.question, first);
  // The counter still stands at 0, so these three right answers are just what the door asks for,
  // each followed by the pause.
  for (int question = 0; question < 3; ++question) {
    answer(true);
    Step(1.1);
  }
  EXPECT_TRUE(Solved(Puzzle::sphynx));
  EXPECT_TRUE(Sphynx::hasFinishedGame());
  EXPECT_EQ(Heard(), Line("sphynx1"));
  Hush();
  EXPECT_FALSE(Stage::FindFirst<SphynxMiniGame>());
  EXPECT_EQ(Answer([&] { The<Sphynx>().OnClick(); }), Line("sphynx2"));
}

TEST_F(PyramidPlayTest, ALeaveThatTheNavigatorRefusesSilencesNothing) {
  Navigator::ShouldReturnToMetaverse = true;
  // As while the transition that brought the child here still runs.
  Navigator::NavigateWithTransition(Scenes::TOY_KINGDOM);
  // Without a transition under way both leaves would be accepted, and the checks below would say
  // nothing about a refusal.
  ASSERT_TRUE(Navigator::IsBusy());
  const auto plays = [] { return Marrek::Sound::SoundManager::Instance().IsPlaying("introAudio"); };
  ASSERT_TRUE(plays());

  // "Sair" is the negative answer to the back key, and the positive one to the button on screen.
  The<PiramidSceneManager>().OnBack();
  Frames(2);
  Stage::FindFirst<Marrek::BaseUI::AlertDialog>()->OnNegativeClick();
  The<PiramidBackController>().BackPressed();
  Frames(2);
  // Two dialogs have been asked for by now, and the last one found is taken as the one that the
  // button on screen opened.
  Stage::FindAll<Marrek::BaseUI::AlertDialog>().back()->OnPositiveClick();
  Frames(2);
  EXPECT_TRUE(plays());
  // A way home that is accepted clears this mark, so finding it still set shows that the refused
  // leave did nothing by halves.
  EXPECT_TRUE(Navigator::ShouldReturnToMetaverse);
}

TEST_F(PyramidPlayTest, LeavingMidPlayStopsTheMusicAndTheWater) {
  auto& ropes = The<RopesMiniGame>();
  PiramidNavigationController::Instance->currentLocation = Location::sunny;
  // The second pull that counts starts the water, so the lock has to run out between the two.
  for (int pull = 0; pull < 2; ++pull) {
    ropes.OnLeftRopeClick();
    Step(RopesMiniGame::LOCK_TIME + 0.1);
  }
  auto& sounds = Marrek::Sound::SoundManager::Instance();
  ASSERT_TRUE(sounds.IsPlaying("watherClip"));
  // The scene is replaced directly, without any of the ways out, so the sounds must stop because
  // the scene goes and not because a button was pressed.
  Stage::Load(Scenes::TOY_KINGDOM);
  Frames(3);
  for (const char* key : {"introAudio", "piramidBackgroundSound", "watherClip", "Fountain"}) {
    EXPECT_FALSE(sounds.IsPlaying(key)) << key;
  }
}

}  // namespace
}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
