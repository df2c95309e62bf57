/*
 * Shows a reward's amount and fades its parts together; setting the amount also switches its node
 * on.
 */
#include "avatar/boxes/RewardView.h"

#include <fmt/core.h>

namespace Vantor::Kelvaro::Boxsys {

void RewardView::SetCoinsText(int amount) {
  coins = amount;
  rewardTextWrapper.SetActive(true);
  rewardText->text = fmt::format("<sprite name=\"coin_outline\"><voffset=-15>{}", amount);
}

void RewardView::SetAlpha(float alpha, bool showBackground, bool showCoinsValue) {
  constexpr float BACKGROUND_ALPHA = 0.75f;
  image->color.a = alpha;
  // The disc keeps three quarters of the picture's alpha: 0.375 when `alpha` is 0.5.
  if (showBackground) background->color.a = BACKGROUND_ALPHA * alpha;
  if (showCoinsValue) rewardTextWrapper.Get<CanvasGroup>()->alpha = alpha;
}

}  // namespace Vantor::Kelvaro::Boxsys
