/*
 * One pass over the live environments serves both choices: a match with the camera's scene returns
 * at once, while the active scene's first is only remembered.
 */
#include "engine/render3d/Lighting.h"

#include "engine/core/Stage.h"

namespace Engine {

const Environment3D& Environment3D::For(const Component& camera) {
  static const Environment3D& fallback = *new Environment3D;
  const Environment3D* found = nullptr;
  for (const Environment3D* environment : Live()) {
    if (environment->Object().GetScene() == camera.Object().GetScene()) return *environment;
    if (!found && environment->Object().GetScene() == Stage::Active()) found = environment;
  }
  return found ? *found : fallback;
}

}  // namespace Engine
