// Where things lie in an avatar's snapshot, which has the proportions of the avatar's layers.
#pragma once

#include "engine/render/Sprite.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Avatar {

/// The square around the face of a whole snapshot, or of the untrimmed picture of a child, as a sprite of its own.
inline Sprite PortraitOf(Sprite snapshot) {
  const Rect face{{100 / 800.f, 80 / 1200.f}, {700 / 800.f, 680 / 1200.f}};
  const Vec2 corner = snapshot.uv.min, extent = snapshot.uv.max - corner;
  snapshot.uv = {corner + face.min * extent, corner + face.max * extent};
  snapshot.size *= face.max - face.min;
  return snapshot;
}

}  // namespace Vantor::Kelvaro::Avatar
