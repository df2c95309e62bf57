// How a mesh's surface looks. Materials are shared by the renderers that use them; a renderer that changes one works
// on a copy of its own (see `MeshRenderer::MaterialFor`).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class MeshShader {
  /// Soft toy light: wrapped sun, sky and ground ambient, point lights, a rim, fog.
  Lit,
  /// The colour and picture alone, still fogged.
  Unlit,
  /// Glows by itself, and its picture flows along `flow` units a second.
  Lava,
};

struct MeshMaterial {
  std::string name;
  MeshShader shader = MeshShader::Lit;
  Color color = WHITE;
  std::shared_ptr<Texture> texture;
  /// Of the picture; the offset moves it, so a face can show one tile of an atlas. A picture that is tiled or flows
  /// repeats beyond its edges.
  Vec2 tiling{1};
  /// Where the picture is moved to, counted as an atlas is laid out: x to the right, y up, from its bottom left (so
  /// (0.25, -0.5) shows the tile two rows below the top-left one of a 4 x 4 atlas). A renderer's "_Offset" takes its
  /// place.
  Vec2 offset{0};
  Vec2 flow{0};
  /// Added light, as a colour.
  Vec3 emission{0};
  /// How much of a lighter edge the lit shader adds where the surface turns away.
  float rim = 0.35f;
  /// Opaque materials are drawn first, with depth; the others after, sorted with sprites.
  Blend blend = Blend::Opaque;
  bool doubleSided = false;
  /// Where "_SkinColor" replaces the colour, for a figure's skin.
  bool skin = false;

  bool operator==(const MeshMaterial&) const = default;
};

/// Values that belong to one renderer rather than to its material, and so outlive a change of either: "_Color" (a
/// tint), "_SkinColor", "_Offset" (a picture's offset in x and y, as `MeshMaterial::offset` counts it).
struct MaterialValues {
  std::map<std::string, Vec4> values;

  void Set(const std::string& name, Vec4 value) { values[name] = value; }
  void SetColor(const std::string& name, Color color) { values[name] = {color.r, color.g, color.b, color.a}; }
  std::optional<Vec4> Get(const std::string& name) const;
  bool operator==(const MaterialValues&) const = default;
};

inline std::optional<Vec4> MaterialValues::Get(const std::string& name) const {
  const auto found = values.find(name);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

/// What a shader does to a picture's coordinates, which run from the top left: multiply by xy, then add zw. `time`
/// drives a flowing picture.
inline Vec4 PictureTransform(const MeshMaterial& material, const MaterialValues& values, double time) {
  const Vec4 offset = values.Get("_Offset").value_or(Vec4(material.offset, 0, 0));
  const Vec2 flow = glm::fract(material.flow * float(time));
  return {material.tiling, Vec2(offset.x, -offset.y) + flow};
}

}  // namespace Engine
