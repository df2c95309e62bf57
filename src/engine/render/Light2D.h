#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// A round pool of light that brightens whatever is drawn before it. It is a fan of shaded triangles, with no texture
/// and no pass of its own, so it costs only the pixels that it covers.
class Light2D : public Renderer {
 public:
  Light2D() { material.blend = Blend::Additive; }

  void Paint(Painter& painter) override;

  Color color;
  /// At 1, the middle gains a quarter of `color`; at 4, all of it.
  float intensity = 1;
  /// Where the light has faded to nothing.
  float radius = 1;
};

}  // namespace Engine
