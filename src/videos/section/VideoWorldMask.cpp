/*
 * Fits a mask and its content to a target, and animates the mask's size to open or shut it.
 * `SetTransformValues` measures the full size that `Show` and `Hide` work from.
 */
#include "videos/section/VideoWorldMask.h"

#include "engine/tween/Tween.h"

namespace Vantor::Kelvaro::Videos {

void VideoWorldMask::SetTransformValues() {
  targetRect = target.LocalRect();
  defaultSize = targetRect.Size();
  mask.SetSize(defaultSize);
  viewport.SetSize(defaultSize);
  content.SetAnchors(target.AnchorMin(), target.AnchorMax())
      .SetAnchoredPosition(target.AnchoredPosition())
      .SetSize(defaultSize);
}

void VideoWorldMask::Animate(Vec2 size, float time, Action complete) {
  Tween::Size(mask, size, time).Ease(Ease::InOutSine).OnComplete(std::move(complete));
}

void VideoWorldMask::OnLateUpdate() {
  // Follows a window that is resized, as open or as shut as it was.
  if (target.Size() == defaultSize || Tween::IsTweening(mask)) return;
  // Noted first, because `SetTransformValues` opens the mask to its full width.
  const bool shut = mask.Size().x == 0;
  SetTransformValues();
  if (shut) mask.SetSize({0, defaultSize.y});
}

}  // namespace Vantor::Kelvaro::Videos
