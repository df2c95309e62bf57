// The world's stick on the screen. It reads the finger on the controls' own stick in its own way: a push scaled so
// that the knob is at its rim before the finger is, a filter that the avatar sets (a ladder leaves only up and down),
// and an output that eases in over a few physics steps and stops at once when the finger lifts.
#pragma once

#include <memory>

#include "engine/ui/Joystick.h"
#include "world/input/PlayerMovementInput.h"

namespace Vantor::Kelvaro::Metaverse {

class UIVirtualJoystick : public Component {
 public:
  /// How much farther the output goes than the finger, against the stick's size.
  static constexpr float POINTER_SCALE = 2.5f;

  void SetInput(std::shared_ptr<IInputFilter> filter);
  /// Lets go: the output is zero at once and the knob back in the middle.
  void StopJoystick();
  static Vec2 InvertValue(Vec2 value) { return -value; }
  const IInputFilter& Filter() const { return *_inputFilter; }

  /// The knob; none is fine. Taken from the stick when it wakes, so that only this one moves it.
  Node handleRect;
  /// How much of the way to the finger's output is gone each physics step, from 0.001 to 1.
  float inputAcceleration = 0.1f;
  /// The knob's travel at full push, in canvas units.
  float joystickRange = 50;
  float magnitudeMultiplier = 1;
  bool invertXOutputValue = false, invertYOutputValue = false;
  Signal<Vec2> joystickOutputEvent;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFixedStep() override;
  void OnDestroy() override;

 private:
  void Follow(Vec2 offset);
  void Output(Vec2 value);
  void CentreKnob();

  std::shared_ptr<IInputFilter> _inputFilter = std::make_shared<NoInputFilter>();
  Ref<Joystick> stick_;
  Vec2 _currentPointerPosition{0}, _targetPointerPosition{0};
};

}  // namespace Vantor::Kelvaro::Metaverse
