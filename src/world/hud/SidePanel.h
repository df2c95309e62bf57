// The panel that the barber's and the wardrobe's rooms keep at the right edge, beside a figure at the left.
#pragma once

#include "engine/core/Component.h"

namespace Vantor::Kelvaro::Metaverse {

/// How much a panel `width` wide shrinks at `aspect`, so that it leaves `room` on its left for the figure.
float SidePanelScale(float aspect, float width, float room);

/// Keeps its panel at the right edge, at the scale that the screen allows.
class SidePanelFit : public Engine::Component {
 public:
  float width = 0;
  float room = 0;

 protected:
  void OnLateUpdate() override;
};

}  // namespace Vantor::Kelvaro::Metaverse
