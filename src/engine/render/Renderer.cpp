/*
 * Sizes a sprite around its pivot and paints it, lit or mirrored if asked.
 */
#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Light2D.h"

namespace Engine {

Rect SpriteRenderer::Bounds() const {
  const Vec2 extent = size.value_or(sprite.size / pixelsPerUnit);
  return {-sprite.pivot * extent, (1.0f - sprite.pivot) * extent};
}

void SpriteRenderer::Paint(Painter& painter) {
  if (!sprite || color.a <= 0) return;
  if (lit) painter.SetMaterial(Light2D::Lit(material, painter));
  // Bounds puts the pivot at the origin, so a negative scale mirrors the sprite in place about it.
  if (flipX || flipY) painter.SetTransform(glm::scale(Object().WorldMatrix(), {flipX ? -1 : 1, flipY ? -1 : 1, 1}));
  painter.Draw(sprite, Bounds(), color, 1 / pixelsPerUnit);
}

}  // namespace Engine
