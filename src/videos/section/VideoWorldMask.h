#pragma once

#include "engine/core/Component.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Videos {

/// The window through which the section is seen. The home screen narrows it to uncover the games, while what is inside
/// keeps its size and its place.
class VideoWorldMask : public Component {
 public:
  static inline Ref<VideoWorldMask> Instance;

  /// Takes the target's rectangle as the full size, and opens the mask to it.
  void SetTransformValues();
  void Animate(Vec2 size, float time, Action complete = {});
  void Show(float time, Action complete = {}) { Animate(defaultSize, time, std::move(complete)); }
  void Hide(float time, Action complete = {}) { Animate({0, defaultSize.y}, time, std::move(complete)); }

  /// `viewport` hangs on the mask's fixed edge, and `content` lies in it.
  Node content, mask, target, viewport;
  Rect targetRect{};
  Vec2 defaultSize{0};

 protected:
  void OnWake() override { Instance = this; }
  void OnLateUpdate() override;
};

}  // namespace Vantor::Kelvaro::Videos
