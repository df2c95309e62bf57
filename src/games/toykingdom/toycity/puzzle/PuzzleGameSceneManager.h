#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::PuzzleGame {

class PuzzlePiece;

/// The jigsaw: a picture shown whole for a countdown, then its pieces shuffled into a tray, to be dragged onto the
/// board. The board lies on an overlay canvas, whose world positions are screen pixels.
class PuzzleGameSceneManager : public Component {
 public:
  static constexpr char backKey[] = "puzzleGameBack";
  static constexpr char MUSIC_KEY[] = "activityMusic";
  static constexpr float MENU_DELAY = 1.3f;
  /// How long the picture shows whole, which is also how long the countdown lasts.
  static constexpr float PREVIEW_TIME = 4;
  /// Out of sight, until the first countdown ends.
  static constexpr float HIDDEN_TRAY_X = 3000;
  static constexpr int SHUFFLE_RANGE = 40;
  static constexpr float WIN_DELAY = 1;

  /// The sprites of a sheet in the order of the numbers in their names; a slot stays empty for a missing number.
  static std::vector<Sprite> Ordered(const std::vector<Sprite>& sheet);

  void OnBackButtonPressed() { BackCallback(); }
  void OnPuzzleListButtonPressed();
  void SetupWithPuzzleAtIndex(int index);
  void PlayAgain() { SetupWithPuzzleAtIndex(currentIndex); }
  void PlayNext();
  void DidSetPieceEndPosition();
  void PlayPieceFittedSound();
  void AddTouch() { ++touches; }
  void RemoveTouch() {
    if (touches > 0) --touches;
  }
  int GetTouchesCount() const { return touches; }
  /// Whether a position lies within the barriers.
  bool CanContinueMove(Vec3 position) const;
  /// The nearest position within the barriers.
  Vec3 Confine(Vec3 position) const;

  AudioClip backAudio, backgroundMusic, clickAudio, fittedEffect;
  Node endCanvas, tabletAnchor, board, endPositions, buttons, piecesScrollViewTransform, scrollViewContentTransform,
      piecesParentTransform, draggingPiecesTransform;
  Ref<Label> counter;
  /// The folders of the pictures' sheets.
  std::vector<std::string> _textures;
  std::vector<Ref<Image>> imageObjects;
  /// Every piece of the scene; each takes part in every picture.
  std::vector<Ref<PuzzlePiece>> pieces;
  Node topBarrier, rightBarrier, bottomBarrier, leftBarrier;
  Node topBarrierTablet, rightBarrierTablet, bottomBarrierTablet, leftBarrierTablet;

  bool gameStarted = false;
  int currentIndex = 0;
  int touches = 0;
  float initialPosX = 0;
  Node topBounds, rightBounds, bottomBounds, leftBounds;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void StartPuzzle(const std::vector<Sprite>& sheet);
  Routine Countdown();
  Routine Shuffle();
  Routine Win();
  void BackCallback();
  void ShowMenu(bool withCloseButton);

  bool winPending_ = false;
  /// Counts the loads asked for, so that only the last one's answer sets a picture up.
  int loads_ = 0;
};

}  // namespace Vantor::Kelvaro::Minigames::PuzzleGame
