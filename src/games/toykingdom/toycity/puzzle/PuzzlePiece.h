#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/input/Pointer.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::PuzzleGame {

class PuzzleGameSceneManager;

/// A piece of the jigsaw. Pressed, it follows the finger; released near its place it snaps in, released fairly near it
/// hops now and then as a hint. Distances are screen pixels.
class PuzzlePiece : public Component, public PressHandler, public DragHandler {
 public:
  static constexpr float FIT_DISTANCE = 50, HINT_DISTANCE = 200;
  static constexpr float FOLLOW_SHARE = 0.7f;
  static constexpr float RETURN_TIME = 4, HINT_PAUSE = 4, HOP_TIME = 0.25f, HOP_HEIGHT = 10;
  static constexpr float FIT_TIME = 0.05f, SQUEEZE_TIME = 0.25f, SQUEEZE = 0.2f;

  /// Whether the child may take it now.
  bool IsAvailable() const;
  /// Puts it at its place, held back, for the look at the whole picture.
  void GoToEndPosition();
  /// Back into the tray after the look.
  void GoToStartPosition();
  /// The routine that does so; the set-up starts it itself.
  Routine ReturnToStart();

  Node target;
  Ref<PuzzleGameSceneManager> sceneManager;
  bool isEnabled = false, isInDragParent = false, isInEndPosition = false;

 protected:
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDisable() override { StopHolding(); }

 private:
  Routine Follow();
  Routine Hint();
  /// The release of a finger pressed on the piece, or the drop at a barrier of the one that holds it; once a press.
  void Release(int finger);
  void Fit();
  void StopHolding();

  RoutineHandle hint_, follow_;
  /// The finger that holds the piece, and where it is.
  std::optional<int> finger_;
  /// The fingers pressed on the piece that have yet to be counted off.
  std::vector<int> pressed_;
  Vec2 pointer_{0};
};

}  // namespace Vantor::Kelvaro::Minigames::PuzzleGame
