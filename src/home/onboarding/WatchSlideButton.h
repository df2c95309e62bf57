#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Control.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Onboarding::Call {

/// The knob that answers the call when it is let go at the end of its track. It follows the finger in screen pixels,
/// and so belongs on an overlay canvas.
class WatchSlideButton : public Control {
 public:
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

  /// The end of the track; a sibling of the knob.
  Node slideGoal;

 protected:
  void OnStart() override { initialPosition_ = Object().Position(); }
  void OnUpdate() override;

 private:
  float StartX() const { return Object().Parent().ToWorld(initialPosition_).x; }
  void GlideTo(Vec3 position, float seconds);
  void LetGo();

  /// In the parent's space, where it outlasts a change of the window.
  Vec3 initialPosition_{0};
  bool isMoving_ = false;
  TweenHandle glide_;
  Vec3 glideEnd_{0};
};

}  // namespace Vantor::Kelvaro::Onboarding::Call
