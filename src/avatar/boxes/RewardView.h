#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Boxsys {

/// One reward that rises out of an opened box: a picture, on a disc or over an amount. It starts invisible.
class RewardView : public Component {
 public:
  static constexpr char TEMPLATE[] = "Boxes/RewardView";

  void SetCoinsText(int amount);
  /// Of the picture, and of whichever of the disc and the amount are asked for.
  void SetAlpha(float alpha, bool showBackground, bool showCoinsValue);
  void SetSprite(const Sprite& sprite) { image->sprite = sprite; }

  Ref<Image> image, background;
  Ref<Label> rewardText;
  /// Has a canvas group.
  Node rewardTextWrapper;
  /// What flies in.
  Node content;
  int coins = 0;
};

}  // namespace Vantor::Kelvaro::Boxsys
