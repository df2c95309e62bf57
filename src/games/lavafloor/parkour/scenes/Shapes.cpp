/*
 * Makes simple shapes and their materials in code and hangs them in a scene as nodes with a mesh
 * renderer. A shape's function forms a key from its kind and sizes, takes the mesh from a shared
 * store or builds it there, and passes it with the caller's material to Show. The lava sheet is
 * the exception: its mesh is new each time, while its picture is shared. The stores are static and
 * have no lock, so calls belong on one thread.
 */
#include "games/lavafloor/parkour/scenes/Shapes.h"

#include <fmt/format.h>

#include <map>

#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"
#include "engine/render3d/Mesh.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Shapes {
namespace {

/// The share of a box's smaller side that its edges are bevelled by.
constexpr float BEVEL = 0.12f;

// Collects the corners and triangles of one mesh. Positions, normals and texture coordinates grow
// together, so one index fits all three. Make moves the data out, which ends the builder's use.
struct Builder {
  MeshData data;

  uint32_t Vertex(Vec3 position, Vec3 normal, Vec2 uv = Vec2(0)) {
    data.positions.push_back(position);
    data.normals.push_back(normal);
    data.uvs.push_back(uv);
    return static_cast<uint32_t>(data.positions.size() - 1);
  }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) { data.indices.insert(data.indices.end(), {a, b, c}); }
  /// A flat face of a shape around the origin, turned to face outwards whichever way its corners run.
  void Face(std::initializer_list<Vec3> corners) {
    // Needs at least three corners of a flat, convex face, and the origin on the inner side of it.
    // Each face gets corners of its own, so its normal is not blended with its neighbours' and the
    // edge between them stays sharp.
    std::vector<Vec3> points(corners);
    Vec3 middle(0);
    for (const Vec3& point : points) middle += point;
    Vec3 normal = Normalized(glm::cross(points[1] - points[0], points[2] - points[0]));
    // The sum of the corners points from the origin towards the face, and only the sign counts, so
    // it need not be divided. A box's faces at -x and +x list their corners alike and both first
    // give a normal along +x; the one at -x fails this test and is turned round.
    if (glm::dot(normal, middle) < 0) {
      std::reverse(points.begin(), points.end());
      normal = -normal;
    }
    const uint32_t first = Vertex(points[0], normal);
    for (size_t i = 1; i < points.size(); ++i) Vertex(points[i], normal);
    // A fan from the first corner: four corners give the triangles 0 1 2 and 0 2 3.
    for (uint32_t i = 1; i + 1 < points.size(); ++i) Triangle(first, first + i, first + i + 1);
  }
  std::shared_ptr<Mesh> Make(std::string name) {
    data.name = std::move(name);
    return Mesh::Make(std::move(data));
  }
};

// Declared ahead because the public functions call them; the unnamed namespace further down is the
// same one, so the definitions there match.
std::shared_ptr<Mesh> GemMesh(float size);
std::shared_ptr<Mesh> DrumMesh(float radius, float height, int sides);
std::shared_ptr<Mesh> BallMesh(float radius);
std::shared_ptr<Mesh> RingMesh(float radius, float thickness);

/// Shapes of the same kind and size share one mesh: a level makes many alike, and effects make them while it runs.
std::shared_ptr<Mesh> Shared(const std::string& key, const std::function<std::shared_ptr<Mesh>()>& make) {
  // Weak pointers, so the store keeps no mesh alive: once the last user lets go it is freed, and
  // the next request builds it again under the same key.
  static std::map<std::string, std::weak_ptr<Mesh>> made;
  // A key not seen before gets an empty entry here, which locks to null just as an expired one
  // does, so both go on to build.
  if (auto mesh = made[key].lock()) return mesh;
  auto mesh = make();
  made[key] = mesh;
  return mesh;
}

// Sizes count to three decimals: a ring of 1 and 0.25 becomes "Ring 1.000 0.250", and sizes that
// round alike share a mesh. Anything that changes a shape must be part of its key.
std::string Key(std::string_view kind, std::initializer_list<float> sizes) {
  std::string key(kind);
  for (const float size : sizes) key += fmt::format(" {:.3f}", size);
  return key;
}

Node Show(Node parent, const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<MeshMaterial> paint,
          Vec3 at, bool shadow) {
  const Node node = parent.AddChild(name).SetPosition(at);
  auto& renderer = node.Add<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.materials = {std::move(paint)};
  renderer.castsShadow = shadow;
  return node;
}

/// A box whose edges and corners are cut, so that the light rounds it.
std::shared_ptr<Mesh> BevelledBox(Vec3 size) {
  Builder b;
  const Vec3 h = size * 0.5f;
  // The smallest side sets the cut for all edges, so a thin box keeps its inset positive: a size
  // of 8, 2, 8 gives a cut of 0.24 and inset halves of 3.76, 0.76 and 3.76.
  const float cut = std::min({size.x, size.y, size.z}) * BEVEL;
  const Vec3 in = h - Vec3(cut);
  // The six faces, inset.
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const auto corner = [&](float su, float sv) {
        Vec3 p(0);
        p[axis] = side * h[axis];
        p[u] = su * in[u];
        p[v] = sv * in[v];
        return p;
      };
      b.Face({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
    }
  }
  // The twelve edges.
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (const float su : {-1.0f, 1.0f}) {
      for (const float sv : {-1.0f, 1.0f}) {
        // An edge's strip runs from the rim of the face on u to the rim of the face on v. It uses
        // the same inset positions as those faces, so no gap opens between them.
        const auto point = [&](float along, bool onU) {
          Vec3 p(0);
          p[axis] = along * in[axis];
          p[u] = su * (onU ? h[u] : in[u]);
          p[v] = sv * (onU ? in[v] : h[v]);
          return p;
        };
        const Vec3 a = point(-1, true), b2 = point(1, true), c = point(1, false), d = point(-1, false);
        b.Face({a, b2, c, d});
      }
    }
  }
  // The eight corners.
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sy : {-1.0f, 1.0f}) {
      for (const float sz : {-1.0f, 1.0f}) {
        // One point from each of the three faces that meet here, closing the hole that the strips
        // leave.
        const Vec3 x(sx * h.x, sy * in.y, sz * in.z), y(sx * in.x, sy * h.y, sz * in.z),
            z(sx * in.x, sy * in.y, sz * h.z);
        b.Face({x, y, z});
      }
    }
  }
  return b.Make("Box");
}

}  // namespace

// A new material on each call, unlike the shared meshes, so changing one does not recolour shapes
// painted by another call.
std::shared_ptr<MeshMaterial> Paint(Color color, float rim, Vec3 glow) {
  auto paint = std::make_shared<MeshMaterial>();
  paint->color = color;
  paint->rim = rim;
  paint->emission = glow;
  return paint;
}

/// Blobs of yellow heat in dark orange rock, wrapping at the edges so that the lava can flow without a seam.
std::shared_ptr<Texture> LavaPicture() {
  static std::weak_ptr<Texture> made;
  if (auto picture = made.lock()) return picture;
  constexpr int SIDE = 128;
  Pixels pixels(SIDE, SIDE);
  for (int y = 0; y < SIDE; ++y) {
    for (int x = 0; x < SIDE; ++x) {
      // One full turn across the picture each way. The waves use whole multiples of u and v, so
      // the column after the last would equal the first; a fractional multiple would show a seam.
      const float u = 2 * PI * x / SIDE, v = 2 * PI * y / SIDE;
      // The three strengths add up to 0.5, so the heat stays within 0 and 1 and the clamp only
      // catches rounding.
      const float heat = 0.5f + 0.22f * std::sin(u * 2 + std::sin(v * 3)) +
                         0.18f * std::sin(v * 2 + 1.7f * std::cos(u)) + 0.1f * std::sin((u + v) * 5);
      const float t = std::clamp(heat, 0.0f, 1.0f);
      const Color dark = Color::Hex(0xB8260B), mid = Color::Hex(0xFF6A12), hot = Color::Hex(0xFFE25C);
      // Two ramps that meet in the middle colour at 0.55: 0.275 is halfway from dark to mid, and 1
      // is fully hot.
      const Color c = t < 0.55f ? Lerp(dark, mid, t / 0.55f) : Lerp(mid, hot, (t - 0.55f) / 0.45f);
      uint8_t* at = &pixels.rgba[4 * (y * SIDE + x)];
      at[0] = static_cast<uint8_t>(c.r * 255), at[1] = static_cast<uint8_t>(c.g * 255),
      at[2] = static_cast<uint8_t>(c.b * 255);
      at[3] = 255;
    }
  }
  auto picture = Texture::FromPixels(std::move(pixels));
  made = picture;
  return picture;
}

std::shared_ptr<MeshMaterial> Lava() {
  auto paint = std::make_shared<MeshMaterial>();
  paint->name = "Lava";
  paint->shader = MeshShader::Lava;
  paint->texture = LavaPicture();
  paint->color = Color(1, 0.5f, 0.3f, 1);
  paint->flow = {0.05f, 0.02f};
  paint->tiling = {12, 18};
  return paint;
}

Node Box(Node parent, Vec3 size, Vec3 at, std::shared_ptr<MeshMaterial> paint, bool shadow) {
  const auto mesh = Shared(Key("Box", {size.x, size.y, size.z}), [size] { return BevelledBox(size); });
  return Show(parent, "Box", mesh, std::move(paint), at, shadow);
}

Node Gem(Node parent, float size, Vec3 at, std::shared_ptr<MeshMaterial> paint) {
  return Show(parent, "Gem", Shared(Key("Gem", {size}), [size] { return GemMesh(size); }), std::move(paint), at, true);
}

Node Drum(Node parent, float radius, float height, Vec3 at, std::shared_ptr<MeshMaterial> paint, int sides) {
  // The number of sides is in the key too, or drums of equal size but different roundness would
  // share one mesh.
  const auto mesh =
      Shared(Key("Drum", {radius, height, float(sides)}), [=] { return DrumMesh(radius, height, sides); });
  return Show(parent, "Drum", mesh, std::move(paint), at, false);
}

Node Ball(Node parent, float radius, Vec3 at, std::shared_ptr<MeshMaterial> paint, bool shadow) {
  return Show(parent, "Ball", Shared(Key("Ball", {radius}), [radius] { return BallMesh(radius); }), std::move(paint),
              at, shadow);
}

Node Ring(Node parent, float radius, float thickness, Vec3 at, std::shared_ptr<MeshMaterial> paint) {
  const auto mesh = Shared(Key("Ring", {radius, thickness}), [=] { return RingMesh(radius, thickness); });
  return Show(parent, "Ring", mesh, std::move(paint), at, false);
}

namespace {

// Two six-sided pyramids joined at y = 0: a size of 2 gives a gem 2 across from corner to corner
// and 2.8 high.
std::shared_ptr<Mesh> GemMesh(float size) {
  Builder b;
  const float r = size * 0.5f;
  const Vec3 top(0, size * 0.7f, 0), bottom(0, -size * 0.7f, 0);
  constexpr int SIDES = 6;
  for (int i = 0; i < SIDES; ++i) {
    const float a0 = 2 * PI * i / SIDES, a1 = 2 * PI * (i + 1) / SIDES;
    const Vec3 p0(r * std::sin(a0), 0, r * std::cos(a0)), p1(r * std::sin(a1), 0, r * std::cos(a1));
    b.Face({p0, p1, top});
    b.Face({p1, p0, bottom});
  }
  return b.Make("Gem");
}

// The drum stands on its origin, so its node's position is the middle of its foot, where the other
// solids are placed by their centre. It needs at least three sides to enclose anything.
std::shared_ptr<Mesh> DrumMesh(float radius, float height, int sides) {
  Builder b;
  const uint32_t topMiddle = b.Vertex({0, height, 0}, {0, 1, 0});
  const uint32_t bottomMiddle = b.Vertex({0, 0, 0}, {0, -1, 0});
  // Each column has four corners, two for the side and two for the caps, because their normals
  // differ. The last column repeats the first, so the loop below needs no wrap: 8 sides make 2 + 9
  // * 4 = 38 corners.
  for (int i = 0; i <= sides; ++i) {
    const float a = 2 * PI * i / sides;
    const Vec3 out(std::sin(a), 0, std::cos(a));
    b.Vertex(out * radius + Vec3(0, height, 0), out);
    b.Vertex(out * radius, out);
    b.Vertex(out * radius + Vec3(0, height, 0), {0, 1, 0});
    b.Vertex(out * radius, {0, -1, 0});
  }
  for (int i = 0; i < sides; ++i) {
    // Skips the two cap middles: for i = 0 the columns start at 2 and 6, the side uses 2, 3, 6 and
    // 7, the top 4 and 8, the bottom 5 and 9.
    const uint32_t s = 2 + i * 4, n = s + 4;
    b.Triangle(s, s + 1, n + 1);
    b.Triangle(s, n + 1, n);
    b.Triangle(topMiddle, s + 2, n + 2);
    b.Triangle(bottomMiddle, n + 3, s + 3);
  }
  return b.Make("Drum");
}

std::shared_ptr<Mesh> BallMesh(float radius) {
  Builder b;
  constexpr int RINGS = 8, SIDES = 12;
  for (int ring = 0; ring <= RINGS; ++ring) {
    const float polar = PI * ring / RINGS;
    for (int side = 0; side <= SIDES; ++side) {
      const float a = 2 * PI * side / SIDES;
      const Vec3 n(std::sin(polar) * std::sin(a), std::cos(polar), std::sin(polar) * std::cos(a));
      b.Vertex(n * radius, n);
    }
  }
  for (int ring = 0; ring < RINGS; ++ring) {
    for (int side = 0; side < SIDES; ++side) {
      // Rows hold 13 corners, the last repeating the first, so the corner below 0 is 13. At the
      // poles a whole row falls on one point, and one triangle of each pair there has no area.
      const uint32_t i = ring * (SIDES + 1) + side, below = i + SIDES + 1;
      b.Triangle(i, below, below + 1);
      b.Triangle(i, below + 1, i + 1);
    }
  }
  return b.Make("Ball");
}

std::shared_ptr<Mesh> RingMesh(float radius, float thickness) {
  Builder b;
  constexpr int SEGMENTS = 20, SIDES = 8;
  for (int s = 0; s <= SEGMENTS; ++s) {
    const float a = 2 * PI * s / SEGMENTS;
    const Vec3 out(std::cos(a), std::sin(a), 0);
    for (int t = 0; t <= SIDES; ++t) {
      const float c = 2 * PI * t / SIDES;
      const Vec3 n = out * std::cos(c) + Vec3(0, 0, std::sin(c));
      // The ring lies in the x-y plane with its opening along z. The thickness is the tube's
      // radius: 2 and 0.25 give a ring from 1.75 to 2.25.
      b.Vertex(out * radius + n * thickness, n);
    }
  }
  for (int s = 0; s < SEGMENTS; ++s) {
    for (int t = 0; t < SIDES; ++t) {
      const uint32_t i = s * (SIDES + 1) + t, next = i + SIDES + 1;
      b.Triangle(i, i + 1, next + 1);
      b.Triangle(i, next + 1, next);
    }
  }
  return b.Make("Ring");
}

}  // namespace

Node LavaSheet(Node parent, Vec2 size, Vec3 middle) {
  Builder b;
  const Vec2 h = size * 0.5f;
  // The texture coordinates run from 0 to 1 over the whole sheet, so the material's tiling counts
  // repeats per sheet: 12 along x, which on a sheet 120 wide makes each repeat 10 wide.
  const uint32_t a = b.Vertex({-h.x, 0, -h.y}, {0, 1, 0}, {0, 0});
  const uint32_t c = b.Vertex({h.x, 0, -h.y}, {0, 1, 0}, {1, 0});
  const uint32_t d = b.Vertex({h.x, 0, h.y}, {0, 1, 0}, {1, 1});
  const uint32_t e = b.Vertex({-h.x, 0, h.y}, {0, 1, 0}, {0, 1});
  b.Triangle(a, d, e);
  b.Triangle(a, c, d);
  return Show(parent, "Lava", b.Make("Lava"), Lava(), middle, false);
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Shapes
