#include "engine/render/Light2D.h"

namespace Engine {
namespace {

constexpr float FULL_INTENSITY = 4;
constexpr int SIDES = 14;
/// The brightness at evenly spaced rings from the middle to the rim.
constexpr std::array FALLOFF{1.0f, 0.62f, 0.18f, 0.0f};

}  // namespace

void Light2D::Paint(Painter& painter) {
  const float strength = Clamp01(intensity / FULL_INTENSITY) * color.a;
  if (strength <= 0) return;
  const auto corner = [&](size_t ring, int side) {
    const float angle = 2 * PI * (side % SIDES) / SIDES, reach = radius * ring / (FALLOFF.size() - 1);
    return Vertex{Vec2(std::cos(angle), std::sin(angle)) * reach, {}, color.WithAlpha(strength * FALLOFF[ring])};
  };
  for (size_t ring = 0; ring + 1 < FALLOFF.size(); ++ring) {
    for (int side = 0; side < SIDES; ++side) {
      painter.Quad(nullptr,
                   {corner(ring, side), corner(ring + 1, side), corner(ring + 1, side + 1), corner(ring, side + 1)});
    }
  }
}

}  // namespace Engine
