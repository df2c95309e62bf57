/*
 * Carries a jigsaw piece between the tray, the finger and its place on the board. A press adds a
 * touch to the count shared through the scene manager and, when no other is down, starts a routine
 * that trails the pointer. The first drag lifts the piece out of the tray's list, and the release
 * counts the touch off and picks between snapping in, hinting and staying put. Each counted press
 * must be matched by one release, since a count above zero keeps every piece from being taken.
 */
#include "games/toykingdom/toycity/puzzle/PuzzlePiece.h"

#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "games/toykingdom/toycity/puzzle/PuzzleGameSceneManager.h"

namespace Vantor::Kelvaro::Minigames::PuzzleGame {

bool PuzzlePiece::IsAvailable() const {
  return isEnabled && !isInEndPosition && sceneManager && sceneManager->gameStarted;
}

void PuzzlePiece::GoToEndPosition() {
  // Routines and tweens end first, or a hint or a chase still running would move the piece off its
  // place again.
  StopRoutines();
  Tween::Cancel(Object());
  StopHolding();
  isEnabled = false;
  Object().SetParent(sceneManager->endPositions, true);
  Object().SetWorldPosition(target.WorldPosition());
}

void PuzzlePiece::GoToStartPosition() { StartRoutine(ReturnToStart()); }

Routine PuzzlePiece::ReturnToStart() {
  co_await Seconds(RETURN_TIME);
  isEnabled = true;
  isInDragParent = isInEndPosition = false;
  Object().SetParent(sceneManager->scrollViewContentTransform, true);
}

void PuzzlePiece::OnPress(const PointerEvent& event) {
  if (!sceneManager) return;
  // Read before AddTouch, which would otherwise make this press look like a second finger.
  const bool anotherHeld = sceneManager->GetTouchesCount() != 0;
  sceneManager->AddTouch();
  // Noted even when the piece cannot be taken, because the touch is already counted and its
  // release has to find it.
  pressed_.push_back(event.finger);
  if (anotherHeld || !IsAvailable()) return;
  // A press ends every hint and hop, whichever release began them.
  StopRoutines();
  Tween::Cancel(Object());
  finger_ = event.finger;
  pointer_ = event.position;
  follow_ = StartRoutine(Follow());
}

Routine PuzzlePiece::Follow() {
  while (true) {
    co_await NextFixedStep();
    for (const Touch& touch : Input::Touches()) {
      if (finger_ && touch.finger == *finger_) pointer_ = touch.position;
    }
    // Each step covers 0.7 of what is left: from 100 pixels off to 30, 9, 2.7 and 0.81, where it
    // rests.
    const Vec3 at = Object().WorldPosition();
    const Vec3 pointer(pointer_, at.z);
    if (glm::distance(at, pointer) > 1) Object().SetWorldPosition(at + FOLLOW_SHARE * (pointer - at));
  }
}

void PuzzlePiece::OnDrag(const PointerEvent& event) {
  if (!finger_ || event.finger != *finger_) return;
  pointer_ = event.position;
  // This drop takes the finger off pressed_, so the real release that follows finds nothing and is
  // not counted twice.
  if (!sceneManager->CanContinueMove(Object().WorldPosition())) return Release(event.finger);
  if (IsAvailable() && !isInDragParent) {
    isInDragParent = true;
    Object().SetParent(sceneManager->draggingPiecesTransform, true);
    Object().MoveToFront();
  }
}

void PuzzlePiece::OnRelease(const PointerEvent& event) { Release(event.finger); }

void PuzzlePiece::Release(int finger) {
  // Each finger is counted off once: two on one piece would otherwise leave the count up, and no piece could be taken
  // again.
  const auto pressed = std::ranges::find(pressed_, finger);
  if (pressed == pressed_.end() || !sceneManager) return;
  pressed_.erase(pressed);
  sceneManager->RemoveTouch();
  if (!IsAvailable()) return;
  // The chase stops before the piece is confined, or its next step would pull it back to the
  // pointer.
  StopHolding();
  // Dropped past a barrier, a piece would be dropped again by every later drag: it comes back inside the bounds.
  Object().SetWorldPosition(sceneManager->Confine(Object().WorldPosition()));
  const float distance = glm::distance(target.WorldPosition(), Object().WorldPosition());
  if (distance < FIT_DISTANCE) return Fit();
  if (distance < HINT_DISTANCE) {
    hint_.Stop();
    hint_ = StartRoutine(Hint());
  }
}

void PuzzlePiece::Fit() {
  // Both flags change before the tween starts, so the piece cannot be taken while it slides in.
  isEnabled = false;
  isInEndPosition = true;
  Tween::MoveWorld(Object(), target.WorldPosition(), FIT_TIME)
      .OnComplete({this, [this] {
                     Object().SetParent(sceneManager->endCanvas, true);
                     const Vec3 scale = Object().Scale();
                     Tween::Scale(Object(), Vec3(scale.x - SQUEEZE, scale.y - SQUEEZE, scale.z), SQUEEZE_TIME)
                         .Ease(Ease::Punch);
                     sceneManager->DidSetPieceEndPosition();
                     sceneManager->PlayPieceFittedSound();
                   }});
}

Routine PuzzlePiece::Hint() {
  co_await Seconds(HINT_PAUSE);
  while (IsAvailable()) {
    Tween::MoveWorld(Object(), Object().WorldPosition() + Vec3(0, HOP_HEIGHT, 0), HOP_TIME).Ease(Ease::Punch).Loop(2);
    co_await Seconds(HINT_PAUSE);
  }
}

void PuzzlePiece::StopHolding() {
  // Leaves pressed_ alone: the finger may still be down and must yet be counted off.
  follow_.Stop();
  finger_.reset();
}

}  // namespace Vantor::Kelvaro::Minigames::PuzzleGame
