/*
 * Gathers target, time, ease and end callback into one call for each kind of tween. The three
 * `Animate` functions return the tween's handle, with which the caller can still cancel it. The
 * two position setters use no tween and take effect at once.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "framework/Vantor.h"

/// Eased moves, turns and scalings in one call. Positions are in world space; a `Vec2` leaves z alone.
namespace Vantor::Marrek::Extensions::TransformAnimationExtensions {

inline TweenHandle AnimateMove(Node transform, ChannelValue to, float time, Ease easyType, Action onComplete = {}) {
  return Tween::MoveWorld(transform, to, time).Ease(easyType).OnComplete(onComplete);
}

inline TweenHandle AnimateRotate(Node transform, Vec3 to, float time, Ease easyType, Action onComplete = {}) {
  return Tween::Rotate(transform, to, time).Ease(easyType).OnComplete(onComplete);
}

inline TweenHandle AnimateScale(Node transform, ChannelValue to, float time, Ease easyType, Action onComplete = {}) {
  return Tween::Scale(transform, to, time).Ease(easyType).OnComplete(onComplete);
}

inline void UpdatePosition(Node transform, Vec3 to) { transform.SetWorldPosition(to); }

inline void UpdateZPosition(Node transform, float z) {
  // Each call writes two lines to the log, so calling this in every frame would flood it.
  Log::Info("UpdateZPosition -> {}", z);
  // x and y are taken from the present world position: an object at (1, 2, 5) with a `z` of 9 goes
  // to (1, 2, 9).
  const Vec3 position{Vec2(transform.WorldPosition()), z};
  transform.SetWorldPosition(position);
  Log::Info("UpdateZPosition vector3 -> ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
}

}  // namespace Vantor::Marrek::Extensions::TransformAnimationExtensions
