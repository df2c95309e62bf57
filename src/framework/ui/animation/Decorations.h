// Things that move by themselves, only to be looked at.
#pragma once

#include "engine/ui/Image.h"
#include "framework/Vantor.h"

namespace Vantor {

/// Turns a glow for ever. It starts over at every half turn, so the picture should look the same upside down.
class GlowRotation : public Component {
 public:
  /// Seconds for a whole turn.
  float animTime = 0;

 protected:
  void OnStart() override;
};

/// A snake whose head sways from side to side, and whose pieces follow it.
class SnakeAnimation : public Component {
 public:
  Node head;
  /// From the neck to the tail.
  std::vector<Node> pieces;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
};

/// A tiled background whose pattern drifts in a slowly turning direction. It makes itself a square that covers
/// `parentRectTransform` at any angle.
class MovingBGPattern : public Component {
 public:
  static Vec2 RadianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }
  static Vec2 DegreeToVector2(float degree) { return RadianToVector2(glm::radians(degree)); }

  /// Each is this object, or its raw image, if left empty.
  Node rectTransform, parentRectTransform;
  Ref<RawImage> image;
  /// Repetitions of the pattern across the image; `scroll`, `offset` and `speed` are in repetitions too.
  Vec2 repeatCount{0}, scroll{0}, offset{0};
  float initialDegree = 0;
  float speed = 0;
  /// The drift turns by `stepDegree` every `updateDelay` seconds.
  float stepDegree = 0, updateDelay = 0;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ShowOffset() { image->uv = {offset, offset + repeatCount}; }
  Routine UpdateDirection();

  float currentDegree_ = 0;
  RoutineHandle updatingScroll_;
};

/// The text over a coin reward, which floats up and goes.
class RewardCoinsText : public Component {
 protected:
  void OnStart() override;
};

}  // namespace Vantor
