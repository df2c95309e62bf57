// A part of the screen that turns a view: a finger dragged over it reports how far it went, frame by frame, while
// other fingers steer or press buttons elsewhere. A tap goes through it to the world.
//
//   auto& look = Ui::Stretched(canvas).Add<LookArea>();
//   look.onLook.Connect(view, [&view](Vec2 pixels) { view.Orbit(pixels * 0.25f); });
#pragma once

#include "engine/input/Pointer.h"

namespace Engine {

class LookArea : public Component, public DragHandler, public PressHandler {
 public:
  /// The pixels moved since the last frame, times `multiplier`, x to the right and y upwards; zero when no finger
  /// drags.
  Vec2 Delta() const { return delta_; }
  bool IsDragging() const { return finger_ >= 0; }
  /// A tap on the area reaches what lies in the world under it.
  bool LetsPressThrough() const override { return true; }

  /// Each frame in which the finger moved.
  Signal<Vec2> onLook;
  /// How much a pixel of drag counts for: the sensitivity a player chooses.
  float multiplier = 1;

 protected:
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  int finger_ = -1;
  Vec2 moved_{0};
  Vec2 delta_{0};
};

}  // namespace Engine
