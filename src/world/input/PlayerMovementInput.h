// The input of the world's avatar. The joystick, the buttons and the keys write into one record that lives for the
// whole run; the scene's session copies it into each network tick, and the avatar reads it back on its own peer.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

/// Two floats that copy as bytes, for the kit's input.
struct InputVector {
  float x = 0, y = 0;
  InputVector() = default;
  InputVector(Vec2 value) : x(value.x), y(value.y) {}
  operator Vec2() const { return {x, y}; }
};

/// One tick's input: 20 bytes, as the kit carries it.
struct NetworkInputData {
  /// x sideways, y forward; above length 1 only when the joystick's multiplier is.
  InputVector Direction;
  /// Degrees a second added to the camera's yaw (x) and pitch (y).
  InputVector Look;
  bool Jump = false;
  uint8_t padding[3]{};
};
static_assert(sizeof(NetworkInputData) == 20);

class IInputFilter {
 public:
  virtual ~IInputFilter() = default;
  virtual void FilterInput(Vec2& input) const = 0;
};

class NoInputFilter : public IInputFilter {
 public:
  void FilterInput(Vec2&) const override {}
};

/// Only up and down remain, for a ladder.
class ClimbingInputFilteer : public IInputFilter {
 public:
  void FilterInput(Vec2& input) const override { input.x = 0; }
};

class PlayerMovementInput {
 public:
  /// The one record of the run.
  static PlayerMovementInput& Shared();

  void MoveInput(Vec2 direction);
  void JumpInput(bool jump);
  void LookInput(Vec2 look) { data_.Look = look; }
  /// A drag on the look area counts only while a finger is down there.
  void LookInputInvertY(Vec2 look);
  void SetFingerStatusOnLook(bool down);
  void StopLookRotation() { data_.Look = {}; }
  NetworkInputData GetInput() const { return data_; }
  /// A world scene starts from a cleared record, so that nothing held in the last scene goes on acting.
  void Clear();

  Signal<> OnJumpInput;
  Signal<> OnMoveInput;
  /// Every jump input: the benches stand up by it.
  static inline Signal<> OnBenchSitInput;

 private:
  NetworkInputData data_;
  bool isFingerDown_ = false;
};

}  // namespace Vantor::Kelvaro::Metaverse
