/*
 * Writes the avatar's input into one record, which GetInput returns as a copy, and signals moves
 * and jumps.
 */
#include "world/input/PlayerMovementInput.h"

namespace Vantor::Kelvaro::Metaverse {

PlayerMovementInput& PlayerMovementInput::Shared() {
  static PlayerMovementInput input;
  return input;
}

void PlayerMovementInput::MoveInput(Vec2 direction) {
  data_.Direction = direction;
  OnMoveInput.Emit();
}

void PlayerMovementInput::JumpInput(bool jump) {
  data_.Jump = jump;
  // Listeners run after the record holds the new value, on a release as well as a press.
  OnJumpInput.Emit();
  OnBenchSitInput.Emit();
}

void PlayerMovementInput::LookInputInvertY(Vec2 look) {
  if (isFingerDown_) data_.Look = Vec2(look.x, -look.y);
}

void PlayerMovementInput::SetFingerStatusOnLook(bool down) {
  // Only a real lift zeroes the look; a repeated false leaves a value from LookInput alone.
  if (!down && isFingerDown_) data_.Look = {};
  isFingerDown_ = down;
}

void PlayerMovementInput::Clear() {
  data_ = {};
  isFingerDown_ = false;
}

}  // namespace Vantor::Kelvaro::Metaverse
