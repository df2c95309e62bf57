/*
 * Paints glows as fans of shaded quads and builds the material under which lit sprites are drawn.
 * `Paint` works on one glow by itself, while `Lit` goes through the live global and point lights
 * and packs them into shader values. Since those values depend on the painter's current clip, a
 * material from `Lit` suits the clip it was made under.
 */
#include "engine/render/Light2D.h"

#include <fmt/core.h>

namespace Engine {
namespace {

// The intensity at which a glow reaches full strength: intensity 2 with alpha 0.5 gives 2 / 4 *
// 0.5 = 0.25, and going beyond 4 gains nothing.
constexpr float FULL_INTENSITY = 4;
constexpr int SIDES = 14;
/// The brightness at evenly spaced rings from the middle to the rim.
constexpr std::array FALLOFF{1.0f, 0.62f, 0.18f, 0.0f};
/// Point lights beyond these are left out, the faintest first.
constexpr int MOST_POINT_LIGHTS = 8;

// The level is the global lights' sum plus each point light's, which fades with the square of the distance's share of
// its radius.
constexpr const char* LIT = R"(
uniform vec4 ambient;
uniform vec4 pointCount;
uniform vec4 pointPlace[8];
uniform vec4 pointColor[8];

vec4 shade() {
  vec4 colour = texture(picture, uv) * tint;
  vec3 level = ambient.rgb;
  for (int i = 0; i < int(pointCount.x); ++i) {
    float near = 1.0 - clamp(distance(extra.xyz, pointPlace[i].xyz) / pointPlace[i].w, 0.0, 1.0);
    level += pointColor[i].rgb * (near * near);
  }
  return vec4(colour.rgb * level, colour.a);
})";

}  // namespace

void Light2D::Paint(Painter& painter) {
  if (kind != Kind::Glow) return;
  const float strength = Clamp01(intensity / FULL_INTENSITY) * color.a;
  if (strength <= 0) return;
  const auto corner = [&](size_t ring, int side) {
    const float angle = 2 * PI * (side % SIDES) / SIDES, reach = radius * ring / (FALLOFF.size() - 1);
    return Vertex{Vec2(std::cos(angle), std::sin(angle)) * reach, {}, color.WithAlpha(strength * FALLOFF[ring])};
  };
  // Three bands of 14 quads. In the innermost, two corners of each quad meet in the middle, so one
  // of its two triangles is empty.
  for (size_t ring = 0; ring + 1 < FALLOFF.size(); ++ring) {
    for (int side = 0; side < SIDES; ++side) {
      painter.Quad(nullptr,
                   {corner(ring, side), corner(ring + 1, side), corner(ring + 1, side + 1), corner(ring, side + 1)});
    }
  }
}

Material Light2D::Lit(const Material& material, const Painter& painter) {
  Material lit = material;
  lit.shader = LIT;
  lit.worldInExtra = true;
  lit.values.clear();
  Vec3 ambient(0);
  bool anyGlobal = false;
  std::vector<const Light2D*> points;
  for (const Light2D* light : Roster<Light2D>::Live()) {
    if (light->kind == Kind::Global) {
      anyGlobal = true;
      ambient += Vec3(light->color.r, light->color.g, light->color.b) * light->color.a * light->intensity;
    } else if (light->kind == Kind::Point && light->intensity > 0 && light->radius > 0 &&
               painter.Reaches(light->Object().WorldPosition(), light->radius)) {
      points.push_back(light);
    }
  }
  // Without a global light the ambient level is full, but a global light of intensity 0 still
  // leaves it black.
  if (!anyGlobal) ambient = Vec3(1);
  // The shader's arrays hold eight, so this limit and their lengths must change together.
  if (points.size() > MOST_POINT_LIGHTS) {
    std::ranges::partial_sort(points, points.begin() + MOST_POINT_LIGHTS, std::ranges::greater{},
                              [](const Light2D* light) { return light->intensity; });
    points.resize(MOST_POINT_LIGHTS);
  }
  lit.values["ambient"] = Vec4(ambient, 1);
  lit.values["pointCount"] = Vec4(float(points.size()), 0, 0, 0);
  for (size_t i = 0; i < points.size(); ++i) {
    const Light2D& light = *points[i];
    lit.values[fmt::format("pointPlace[{}]", i)] = Vec4(light.Object().WorldPosition(), light.radius);
    const Color& c = light.color;
    lit.values[fmt::format("pointColor[{}]", i)] = Vec4(c.r, c.g, c.b, 1) * c.a * light.intensity;
  }
  return lit;
}

}  // namespace Engine
