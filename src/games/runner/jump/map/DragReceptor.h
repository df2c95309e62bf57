#pragma once

#include "engine/input/Pointer.h"
#include "engine/tween/Tween.h"
#include "games/runner/jump/Jump.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
inline namespace Map {

/// A surface over the whole map that scrolls the camera up and down, and lets it glide to a stop.
class DragReceptor : public Component, public DragHandler {
 public:
  /// Puts the camera at a node, or as near as the bounds allow.
  void StartPosition(Node levelTransform);
  void PerformDrag();
  void InterpolateStop();

  bool LetsPressThrough() const override { return true; }
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

  /// A drag as long as the way between these two marks moves the camera by `scrollSpeed`.
  Node dragInitTriggerMark, dragEndTriggerMark;
  float scrollSpeed = 1;
  Node targetCamera;
  Node maxHeightTransform, minHeightTransform;

 private:
  void OnWake() override;
  void OnDestroy() override;
  void PutCamera(float y);

  Vec2 dragInit_;
  float minDragUnits_ = 1;
  float maxHeightWorld_ = 0, minHeightWorld_ = 0;
  float lastDragDistancePercent_ = 0;
  TweenHandle glide_;
};

}  // namespace Map
}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
