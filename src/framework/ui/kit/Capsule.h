#pragma once

#include "engine/ui/Image.h"
#include "framework/Vantor.h"

namespace Vantor::Kit {

/// An image whose two ends grow with its height, so that a pill stays a pill at any size. Its sprite has borders at the
/// left and the right only.
class Capsule : public Image {
 public:
  void Paint(Painter& painter, Color shade) override {
    if (sprite) borderScale = Object().Size().y / sprite.size.y;
    Image::Paint(painter, shade);
  }
};

}  // namespace Vantor::Kit
