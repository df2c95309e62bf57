#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// A light of the 2D world. A glow is a round pool that brightens whatever is drawn before it: a fan of shaded
/// triangles, with no texture and no pass of its own, so it costs only the pixels that it covers. The other kinds draw
/// nothing themselves and light only lit sprites (`SpriteRenderer::lit`): the global lights set the level of the whole
/// scene, and point lights add theirs within their radius. Intensity and radius are plain fields, for `Tween::Value`.
class Light2D : public Renderer, public Roster<Light2D> {
 public:
  enum class Kind { Glow, Point, Global };

  Light2D() { material.blend = Blend::Additive; }

  void Paint(Painter& painter) override;

  /// The material that draws a lit sprite under the live lights, in place of `material`'s own shader. A point light
  /// that reaches nothing inside the painter's clip is left out, since it would add nothing.
  static Material Lit(const Material& material, const Painter& painter);

  Kind kind = Kind::Glow;
  Color color;
  /// For a glow: at 1, the middle gains a quarter of `color`; at 4, all of it. For a global light: 0 is black, 1 shows
  /// lit sprites as they are, and more brightens them. For a point light: what it adds at its middle.
  float intensity = 1;
  /// Where a glow or a point light has faded to nothing, in world units.
  float radius = 1;
};

}  // namespace Engine
