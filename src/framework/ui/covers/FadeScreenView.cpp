/*
 * Opens and closes a round hole by tweening a node's size, and paints all that lies around such a
 * hole. Each step of the tween goes through `SetSize`. `HoleCover` takes its object's width as the
 * diameter and draws rings outwards from there: a soft edge, the rim, a blend into the shade and
 * then the shade itself.
 */
#include "framework/ui/covers/FadeScreenView.h"

namespace Vantor::Marrek {
namespace {

constexpr int SEGMENTS = 96;
constexpr float SOFT_EDGE = 3, RIM_WIDTH = 40, BEYOND_ANY_SCREEN = 5000;

void PaintRing(Painter& painter, float inner, float outer, Color inside, Color outside) {
  const auto direction = [](int segment) {
    // The remainder makes segment 96 the same as segment 0, so the last quad ends exactly on the
    // first one's corners and leaves no seam.
    const float angle = 2 * PI * (segment % SEGMENTS) / SEGMENTS;
    return Vec2(std::cos(angle), std::sin(angle));
  };
  for (int segment = 0; segment < SEGMENTS; ++segment) {
    const Vec2 a = direction(segment), b = direction(segment + 1);
    painter.Quad(nullptr, {Vertex{a * inner, {}, inside}, Vertex{a * outer, {}, outside},
                           Vertex{b * outer, {}, outside}, Vertex{b * inner, {}, inside}});
  }
}

}  // namespace

void FadeScreenView::CancelAnimations() {
  fadeIn.Cancel();
  fadeOut.Cancel();
}

TweenHandle FadeScreenView::Resize(float from, float to, Action callback) {
  // Set before the tween starts, so that the old size does not show until its first step.
  SetSize(from);
  return Tween::Value(this, from, to, transitionTime, [this](float size) { SetSize(size); }).OnComplete(callback);
}

void FadeScreenView::SetSize(float size) {
  // The steps of a running fade come back here, so once the hole's node is gone, both fades are
  // stopped.
  if (!rectTransform) return CancelAnimations();
  rectTransform.SetSize(Vec2(size));
}

void HoleCover::Paint(Painter& painter, Color shade) {
  const float radius = Object().Size().x / 2;
  // Both widths shrink with a small hole: a radius of 20 ends the rim at 40, one of 100 at 140. At
  // 0 they vanish, and the shade covers everything without a dot of rim in the middle.
  const float soft = std::min(radius, SOFT_EDGE), rimEnd = radius + std::min(radius, RIM_WIDTH);
  const Color edge = rim.WithAlpha(shade.a);
  PaintRing(painter, radius - soft, radius, edge.WithAlpha(0), edge);
  PaintRing(painter, radius, rimEnd, edge, edge);
  PaintRing(painter, rimEnd, rimEnd + soft, edge, shade);
  PaintRing(painter, rimEnd + soft, rimEnd + BEYOND_ANY_SCREEN, shade, shade);
}

}  // namespace Vantor::Marrek
