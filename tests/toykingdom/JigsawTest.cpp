#include "ToyKingdomTest.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "framework/navigation/NavigatorData.h"
#include "games/toykingdom/toycity/WinDialogs.h"
#include "games/toykingdom/toycity/puzzle/PuzzleGameSceneManager.h"
#include "games/toykingdom/toycity/puzzle/PuzzleMenuDialog.h"
#include "games/toykingdom/toycity/puzzle/PuzzlePiece.h"

namespace Vantor::Kelvaro::Minigames::PuzzleGame {
namespace {

class JigsawTest : public ToyKingdomTest {
 protected:
  void OpenGame() {
    Open(Scenes::PUZZLE_GAME);
    manager = Stage::FindFirst<PuzzleGameSceneManager>();
    ASSERT_TRUE(manager);
  }

  /// Opens the game and picks a picture in its first menu; answers when the pieces can be taken.
  void Play(int picture) {
    OpenGame();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Menu()); }));
    firstMenuClosable = Menu()->closeButton.IsActive();
    Step(0.5);
    Tap(Menu()->Object().Find("Panel/Well/Scroll/Content/Thumb" + std::to_string(picture)));
    WaitUntilReady();
  }

  void WaitUntilReady() {
    ASSERT_TRUE(StepUntil([this] { return Ready(); }, 10));
    // The shuffle comes a frame after the pieces' return, and the tray's layout after that.
    Frames(3);
  }

  bool Ready() {
    return manager->gameStarted && manager->buttons.IsActive() &&
           std::ranges::all_of(manager->pieces, [](const auto& piece) { return piece->IsAvailable(); });
  }

  static Ref<PuzzleMenuDialog> Menu() { return Stage::FindFirst<PuzzleMenuDialog>(); }
  static Ref<PuzzleWinDialog> WinDialog() { return Stage::FindFirst<PuzzleWinDialog>(); }
  static Vec2 At(Node node) { return Vec2(node.WorldPosition()); }

  /// The piece at the top of the tray, where a finger can reach it.
  Ref<PuzzlePiece> TopOfTray() {
    const Node content = manager->scrollViewContentTransform;
    return content.ChildCount() ? content.Child(0).Get<PuzzlePiece>() : Ref<PuzzlePiece>();
  }

  /// Presses the piece, slides it to `to` and lets go, as a finger does.
  void DragPiece(const Ref<PuzzlePiece>& piece, Vec2 to, int finger = 0) {
    const Vec2 from = At(piece->Object());
    Touch(TouchPhase::Began, from, finger);
    for (int i = 1; i <= 10; ++i) Touch(TouchPhase::Moved, glm::mix(from, to, i / 10.0f), finger);
    Step(0.3);
    Touch(TouchPhase::Ended, to, finger);
  }

  /// Takes the pieces from the top of the tray, and those lying loose, until none is left.
  void PlaceEveryPiece() {
    const auto next = [this] {
      const Node loose = manager->draggingPiecesTransform;
      return loose.ChildCount() ? loose.Child(0).Get<PuzzlePiece>() : TopOfTray();
    };
    while (const Ref<PuzzlePiece> piece = next()) {
      DragPiece(piece, At(piece->target));
      ASSERT_TRUE(piece->isInEndPosition) << piece->Object().Name();
      Step(0.1);
    }
  }

  Ref<PuzzleGameSceneManager> manager;
  bool firstMenuClosable = true;
};

TEST_F(JigsawTest, ASheetIsOrderedByTheNumbersInItsNames) {
  OpenGame();
  const std::vector<Sprite> sheet = Assets::LoadSpriteSheet("ToyCity/Puzzle/Castle");
  ASSERT_EQ(sheet.size(), 13);
  const std::vector<Sprite> slots = PuzzleGameSceneManager::Ordered(sheet);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(slots[i].key, "ToyCity/Puzzle/Castle/Castle_" + std::to_string(i));
  // A missing number leaves its slot empty.
  std::vector<Sprite> gap = sheet;
  std::erase_if(gap, [](const Sprite& sprite) { return sprite.key.ends_with("_3"); });
  const std::vector<Sprite> gapped = PuzzleGameSceneManager::Ordered(gap);
  EXPECT_FALSE(gapped[3]);
  EXPECT_EQ(gapped[4].key, "ToyCity/Puzzle/Castle/Castle_4");
}

TEST_F(JigsawTest, EveryPictureIsWonAndNextAfterTheLastIsTheFirst) {
  PlayMusic("HomeBackgrooud");
  PlayMusic("ToyCityBackground");
  Play(0);
  EXPECT_FALSE(Plays("HomeBackgrooud") || Plays("ToyCityBackground"));
  EXPECT_FALSE(firstMenuClosable);
  for (size_t picture = 0; picture < manager->_textures.size(); ++picture) {
    EXPECT_EQ(manager->currentIndex, picture);
    // A few pieces dropped here and there first, one of them past the screen's edge.
    for (const Vec2& spot : {Vec2(700, 300), Vec2(1300, 650), Vec2(400, 80)}) {
      DragPiece(TopOfTray(), spot);
      Step(0.1);
    }
    EXPECT_EQ(manager->imageObjects.back()->sprite.key,
              manager->_textures[picture] + "/" + manager->_textures[picture].substr(15) + "_12");
    PlaceEveryPiece();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(WinDialog()); }, 1.5));
    EXPECT_FALSE(Plays(PuzzleGameSceneManager::MUSIC_KEY));
    Step(1);
    WinDialog()->OnContinueButtonPressed();
    Step(1);
    WaitUntilReady();
  }
  EXPECT_EQ(manager->currentIndex, 0);
}

TEST_F(JigsawTest, APiecePushedPastABarrierIsDroppedInsideAndCanStillBePlaced) {
  Play(1);
  const Ref<PuzzlePiece> piece = TopOfTray();
  DragPiece(piece, {2, At(piece->Object()).y});
  EXPECT_TRUE(manager->CanContinueMove(piece->Object().WorldPosition()));
  EXPECT_TRUE(piece->IsAvailable());
  EXPECT_EQ(manager->GetTouchesCount(), 0);
  DragPiece(piece, At(piece->target));
  EXPECT_TRUE(piece->isInEndPosition);
}

TEST_F(JigsawTest, ANearMissHopsUntilThePieceIsPressedAgain) {
  Play(2);
  const Ref<PuzzlePiece> near = TopOfTray();
  DragPiece(near, At(near->target) + Vec2(0, 120));
  ASSERT_FALSE(near->isInEndPosition);
  const Vec2 dropped = At(near->Object());
  // Dropped twice near its place: one hint only.
  DragPiece(near, dropped + Vec2(10, 0));
  const Vec2 settled = At(near->Object());
  float highest = settled.y;
  for (int frame = 0; frame < 4.3 * 60; ++frame) {
    Frames(1);
    highest = std::max(highest, At(near->Object()).y);
  }
  EXPECT_GT(highest, settled.y + 5) << "no hop";
  Touch(TouchPhase::Began, At(near->Object()));
  const Vec2 held = At(near->Object());
  Step(5);
  EXPECT_LT(glm::distance(At(near->Object()), held), 2) << "a hint moved the held piece";
  Touch(TouchPhase::Ended, At(near->Object()));

  // Far from its place, a piece stays where it was let go.
  const Ref<PuzzlePiece> far = TopOfTray();
  DragPiece(far, At(far->target) + Vec2(0, 300));
  const Vec2 lying = At(far->Object());
  Step(9);
  EXPECT_LT(glm::distance(At(far->Object()), lying), 1);
}

TEST_F(JigsawTest, ASecondFingerMovesNoPieceAndEveryFingerIsCountedOff) {
  Play(2);
  const Ref<PuzzlePiece> held = TopOfTray();
  const Ref<PuzzlePiece> other = manager->scrollViewContentTransform.Child(1).Get<PuzzlePiece>();
  Touch(TouchPhase::Began, At(held->Object()), 0);
  const Vec2 otherAt = At(other->Object());
  Touch(TouchPhase::Began, otherAt, 1);
  Touch(TouchPhase::Moved, otherAt + Vec2(-300, 0), 1);
  Step(0.3);
  EXPECT_EQ(At(other->Object()), otherAt);
  EXPECT_EQ(manager->GetTouchesCount(), 2);
  Touch(TouchPhase::Ended, otherAt + Vec2(-300, 0), 1);
  Touch(TouchPhase::Ended, At(held->Object()), 0);
  EXPECT_EQ(manager->GetTouchesCount(), 0);
}

TEST_F(JigsawTest, TwoFingersOnOnePieceAreBothCountedOff) {
  Play(1);
  const Ref<PuzzlePiece> piece = TopOfTray();
  const Vec2 from = At(piece->Object());
  Touch(TouchPhase::Began, from, 0);
  Touch(TouchPhase::Began, from + Vec2(10, 10), 1);
  EXPECT_EQ(manager->GetTouchesCount(), 2);
  Touch(TouchPhase::Ended, from + Vec2(10, 10), 1);
  Touch(TouchPhase::Ended, from, 0);
  EXPECT_EQ(manager->GetTouchesCount(), 0);
  // Else no piece could ever be taken again.
  DragPiece(piece, At(piece->target));
  EXPECT_TRUE(piece->isInEndPosition);
}

TEST_F(JigsawTest, TheListButtonWaitsOutAWinAndTheBackKeyLeavesNoMusic) {
  Play(3);
  PlaceEveryPiece();
  manager->OnPuzzleListButtonPressed();
  Frames(2);
  EXPECT_FALSE(Menu());
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(WinDialog()); }, 1.5));

  // Play again: the same picture, with its look and countdown, while the tray stays in place.
  const float trayX = manager->piecesScrollViewTransform.Position().x;
  WinDialog()->OnPlayAgainButtonPressed();
  Step(1.3);
  EXPECT_EQ(manager->counter->text, "2");
  EXPECT_EQ(manager->currentIndex, 3);
  EXPECT_EQ(manager->piecesScrollViewTransform.Position().x, trayX);

  // Leaving late in the countdown: its music must not start behind the way out.
  Step(2.3);
  Press(Key::Back);
  EXPECT_EQ(Marrek::Navigation::NavigatorData::Instance().TargetScene, Scenes::TOY_KINGDOM);
  ASSERT_TRUE(StepUntil([] { return Stage::Active().Name() == Scenes::TOY_KINGDOM; }));
  Step(2);
  EXPECT_FALSE(Plays(PuzzleGameSceneManager::MUSIC_KEY));
}

}  // namespace
}  // namespace Vantor::Kelvaro::Minigames::PuzzleGame
