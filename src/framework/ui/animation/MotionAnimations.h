// Components that move or resize something when they are asked to.
#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::CustomAnimations {

/// Toggles its rectangle between its own size and that of another, both as they were when it woke.
class RectScaler : public Component {
 public:
  void Animate();

  Node referenceRectTransform;
  /// In seconds.
  float animSpeed = 0.3f;
  bool isTransformed = false;

 protected:
  void OnWake() override;

 private:
  Vec2 initSize_{0}, finalSize_{0};
};

/// Fires `action` after a while, once for each time that it was scheduled.
class ScheduleAction : public Component {
 public:
  void Schedule(float time);

  Signal<> action;
  bool shouldRunOnStart = false;
  float startTime = 0;

 protected:
  void OnStart() override;
};

/// Slides an object, such as a door or a rope, to a position.
class TransformPositionAnimation : public Component {
 public:
  enum class EasyType { none, easyIn, easyOut };

  // To `targetPosition`, firing `onAnimationEnd`.
  void Animate();
  void Animate(float time, float delay);
  // To any position, calling only `onEnd`.
  void Animate(float time, Vec3 position, EasyType easyType, Action onEnd = {});
  void AnimateWorld(float time, Vec3 position, EasyType easyType, Action onEnd = {});

  Node targetObject;
  Signal<> onAnimationEnd;
  /// In the parent's space.
  Vec3 targetPosition{0};
  bool shouldAnimateOnStart = false;
  /// In seconds.
  float animationStartSpeed = 0;

 protected:
  void OnStart() override;

 private:
  void MoveToTarget(float time);
};

}  // namespace Vantor::Marrek::CustomAnimations

namespace Vantor::Kelvaro::Application::SlimeUI {

/// The pressed look for something that is not a `Control`: it shrinks a little from the scale that it started with.
class ButtonUpDownAnimation : public Component {
 public:
  void AnimateDown();
  void AnimateUp();

 protected:
  void OnStart() override { initialScale_ = Object().Scale(); }

 private:
  Vec3 initialScale_{1};
};

}  // namespace Vantor::Kelvaro::Application::SlimeUI
