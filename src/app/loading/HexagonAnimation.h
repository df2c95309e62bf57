#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro {

/// One of a field of tiles that flip into view to cover the screen, each in its own time, and flip away again. Every
/// tile tells the transition's controller when it is done.
class HexagonAnimation : public Component {
 public:
  enum class RotationDirection { X, Y, XY, YX };

  /// Every tile replays its entry, or plays its exit, once.
  static void AnimateIn() { shouldAnimateIn = true; }
  static void AnimateOut() { shouldAnimateOut = true; }
  static void LowerFlags() { shouldAnimateIn = shouldAnimateOut = false; }

  /// The longest wait before the entry.
  float rotateDelay = 0.8f;
  RotationDirection rotation = RotationDirection::X;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override { LowerFlags(); }

  Vec3 HiddenPose() const;
  Routine Enter();
  Routine Exit();
  Routine Turn(float longestWait, Vec3 pose);

  static inline bool shouldAnimateIn = false;
  static inline bool shouldAnimateOut = false;

  bool hasReplayed_ = false;
  bool hasExited_ = false;
};

}  // namespace Vantor::Kelvaro
