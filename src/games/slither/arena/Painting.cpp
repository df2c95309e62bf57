/*
 * The three painters follow one plan: take the ground that the main camera sees, draw what touches
 * it and count it in `drawn`. Floor tiles come from cell indices, food straight from the manager's
 * list. Snakes take a detour, because their parts can cross: pieces and heads are first collected
 * in `items_`, sorted by height and then drawn from the lowest up. Without a camera or its main
 * sprite, a painter draws nothing and counts zero.
 */
#include "games/slither/arena/Painting.h"

#include "engine/render/Camera.h"
#include "games/slither/arena/Food.h"
#include "games/slither/arena/Snake.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {
namespace {

bool Touches(const Rect& view, Vec2 center, float radius) {
  return center.x + radius >= view.min.x && center.x - radius <= view.max.x && center.y + radius >= view.min.y &&
         center.y - radius <= view.max.y;
}

/// A sprite of `size` turned by `heading` about its middle, which is where it looks.
void DrawTurned(Painter& painter, const Sprite& sprite, Vec2 center, float size, float heading, Color color) {
  const Rect& content = sprite.content;
  const float radians = glm::radians(heading);
  // The ground's x and z: a heading of 0 looks along +z, which is the sprite's up.
  const Vec2 up(std::sin(radians), std::cos(radians)), right(up.y, -up.x);
  // Fractions are of the whole sprite, so content that fills only part of it still turns about the
  // sprite's middle.
  const auto at = [&](Vec2 fraction) {
    const Vec2 local = (fraction - Vec2(0.5f)) * size;
    return center + right * local.x + up * local.y;
  };
  const Rect& uv = sprite.uv;
  // The texture's v runs down while `up` runs up, so the content's top takes the smaller v.
  painter.Quad(sprite.texture.get(), {Vertex{at({content.min.x, content.max.y}), uv.min, color},
                                      Vertex{at(content.max), {uv.max.x, uv.min.y}, color},
                                      Vertex{at({content.max.x, content.min.y}), uv.max, color},
                                      Vertex{at(content.min), {uv.min.x, uv.max.y}, color}});
}

}  // namespace

Rect Scripts::GroundInView() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const Vec3 at = camera->Object().WorldPosition();
  const Vec2 half = camera->ViewSize() / 2.0f;
  return Rect::Around({at.x, at.z}, half * 2.0f);
}

void FloorRenderer::Paint(Painter& painter) {
  drawn = 0;
  const Rect view = GroundInView();
  if (view.IsEmpty() || !sprite) return;
  // Rounds down below zero too, where a plain cast would not: with tiles of 12, a view from -5 to
  // 30 takes tiles -1 to 2.
  const glm::ivec2 from(glm::floor(view.min / tileSize)), to(glm::floor(view.max / tileSize));
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) {
      const Rect tile{Vec2(x, y) * tileSize, Vec2(x + 1, y + 1) * tileSize};
      // Beyond the rim the floor darkens.
      const bool beyond = glm::length(tile.Center()) > rimRadius + tileSize;
      painter.Draw(sprite, tile, beyond ? color * outside : color);
      ++drawn;
    }
  }
  if (!rimSprite) return;
  constexpr float DOT_SPACING = 3, DOT_SIZE = 2.4f;
  const float distance = glm::length(view.Center());
  const float reach = glm::length(view.Size()) / 2;
  // `reach` is the radius of the circle around the view, so this leaves when the rim cannot cross
  // it.
  if (distance + reach < rimRadius || distance - reach > rimRadius) return;
  const float step = DOT_SPACING / rimRadius;
  const float middle = std::atan2(view.Center().y, view.Center().x);
  // Half the arc to walk: a reach of 20 on a rim of 1000 gives 0.04 + 0.003 radians. The cap keeps
  // a small rim from being walked round repeatedly.
  const float span = std::min(PI, reach / std::max(rimRadius, 1.0f) * 2 + step);
  for (float angle = middle - span; angle <= middle + span; angle += step) {
    const Vec2 dot = Vec2(std::cos(angle), std::sin(angle)) * rimRadius;
    if (!Touches(view, dot, DOT_SIZE)) continue;
    painter.Draw(rimSprite, Rect::Around(dot, Vec2(DOT_SIZE)), WHITE);
    ++drawn;
  }
}

void FoodRenderer::Paint(Painter& painter) {
  drawn = 0;
  const Rect view = GroundInView();
  if (view.IsEmpty() || !sprite || !FoodManager::instance) return;
  for (const Food& food : FoodManager::instance->Items()) {
    const Vec2 center(food.spritePosition.x, food.spritePosition.z);
    const float across = size * food.scale;
    // The glow is twice as wide as the dot, so its half width is `across`.
    if (!Touches(view, center, across)) continue;
    const Color color = food.color.WithAlpha(food.color.a * food.fade);
    if (glow) painter.Draw(glow, Rect::Around(center, Vec2(across * 2)), color.WithAlpha(color.a * 0.45f));
    painter.Draw(sprite, Rect::Around(center, Vec2(across)), color);
    ++drawn;
  }
}

void SnakeRenderer::Paint(Painter& painter) {
  drawn = 0;
  const Rect view = GroundInView();
  if (view.IsEmpty() || !segment) return;
  // Turned quads keep the blending of the last sprite drawn, which must not be the opaque floor's.
  painter.Draw(segment, {}, CLEAR);
  items_.clear();
  for (const Snake* snake : Snake::Live()) {
    if (snake->alpha <= 0 || !snake->SnakeHead) continue;
    for (const Piece& piece : snake->pieces) {
      const Vec2 center(piece.position.x, piece.position.z);
      const float across = size * piece.scale;
      if (!Touches(view, center, across)) continue;
      items_.push_back({piece.position.y, center, across, piece.heading,
                        piece.color.WithAlpha(piece.color.a * snake->alpha), false});
    }
    const Node head = snake->SnakeHead->Object();
    if (!head.IsActive()) continue;
    const Vec3 at = head.WorldPosition();
    const float across = size * snake->referenceScale;
    // The corners of a turned head reach 0.78 of `across` from its middle, so this test does not
    // drop it early.
    if (Touches(view, {at.x, at.z}, across)) {
      items_.push_back({at.y, {at.x, at.z}, across, snake->SnakeHead->Heading(), snake->headColor, true});
    }
  }
  // Stable, so parts at equal height keep the order they were collected in, a head after its own
  // pieces.
  std::ranges::stable_sort(items_, {}, &Item::height);
  for (const Item& item : items_) {
    if (!item.isHead) {
      painter.Draw(segment, Rect::Around(item.center, Vec2(item.size)), item.color);
      continue;
    }
    DrawTurned(painter, head ? head : segment, item.center, item.size * 1.1f, item.heading, item.color);
    if (eyes) DrawTurned(painter, eyes, item.center, item.size * 1.1f, item.heading, WHITE);
  }
  drawn = static_cast<int>(items_.size());
}

}  // namespace Vantor::Kelvaro::Modules::Games::Slither
