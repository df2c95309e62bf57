// Everything on screen is drawn through a painter, which batches quads that share a texture and a material.
#pragma once

#include <array>
#include <map>
#include <span>

#include "engine/render/Sprite.h"

namespace Engine {

enum class Blend { Normal, Additive, Multiply, Opaque };

/// How a renderer's or a graphic's pixels are worked out.
struct Material {
  Blend blend = Blend::Normal;
  /// GLSL ES 3.00 with static storage, or null for a tinted picture. It defines `vec4 shade()`, which answers a
  /// premultiplied colour from `picture`, `uv`, `tint` (premultiplied), `extra` and its own `uniform vec4`s.
  const char* shader = nullptr;
  /// The shader's uniforms, by name.
  std::map<std::string, Vec4> values;
  /// Hands the shader each corner's world position in `extra.xyz`, in place of the corner's own `extra`.
  bool worldInExtra = false;

  bool operator==(const Material&) const = default;
};

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color;
  /// For a material's shader.
  Vec4 extra;
};

class Painter {
 public:
  /// Begins to draw into `target`, or into the window if that is null. What is left is drawn by the destructor. A
  /// hidden painter draws nothing, but readies each picture that it is given as drawing would (a page is read, and
  /// counts as shown), so that what it paints is ready the moment that it comes out from under what hides it.
  Painter(Texture* target, const Mat4& viewProjection, bool hidden = false);
  Painter(const Painter&) = delete;
  ~Painter();

  void Clear(Color color);
  /// From the space of the next positions to the world.
  void SetTransform(const Mat4& transform) { transform_ = transform; }
  void SetMaterial(const Material& material);

  /// Corners in order around the quad; repeat one for a triangle. A null texture is plain white.
  void Quad(Texture* texture, const std::array<Vertex, 4>& corners);
  /// `uv.min` lands on the top left of `rect`.
  void Quad(Texture* texture, const Rect& rect, const Rect& uv, Color color, Vec4 extra = {});
  /// Stretches the sprite over `rect`, nine-sliced if it has a border, which is `borderScale` times its own size.
  void Draw(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);

  /// Confines drawing to the upright box on the target around `rect`, until `PopClip`.
  void PushClip(const Rect& rect);
  /// Confines drawing to where the sprite, stretched over `rect`, is opaque (or, inverted, is not), until `PopClip`.
  void PushMask(const Sprite& sprite, const Rect& rect, float borderScale, bool inverted);
  void PopClip();

  /// Hides what lies behind the 3D meshes drawn before, without hiding anything itself.
  void SetDepthTest(bool depthTest);

  /// How many pixels of the target one unit of the current space covers, about.
  float PixelsPerUnit() const;
  /// Whether anything within `radius` of `center`, a point of the world, can fall inside the clip.
  bool Reaches(Vec3 center, float radius) const;

  /// The pose of the camera drawn for (right, up and forward in its first three columns), for what faces it.
  const Mat4& Viewer() const { return viewer_; }
  void SetViewer(const Mat4& pose) { viewer_ = pose; }

  /// Batches drawn by every painter so far, and their triangles.
  static int DrawCalls();
  static int Triangles();
  /// Pixels filled so far by every painter, blended and written over, counted by each quad's box on its target.
  struct Coverage {
    double blended = 0;
    double opaque = 0;
  };
  static Coverage Covered();

 private:
  struct MaskState {
    std::shared_ptr<Texture> texture;
    Mat4 toLocal;
    /// The edges of the three slices along each axis, and the texture coordinates there.
    Vec4 x, y, u, v;
    bool inverted;
  };
  struct ClipState {
    /// In pixels of the target.
    Rect scissor;
    std::vector<MaskState> masks;
  };

  Rect BoundsOnTarget(const Rect& rect) const;
  Rect BoundsOnTarget(std::span<const Vec3> world) const;
  void Bind() const;
  void Flush();

  Texture* target_;
  Vec2 targetSize_;
  Mat4 viewProjection_;
  Mat4 transform_{1};
  Mat4 viewer_{1};
  Material material_;
  Texture* texture_ = nullptr;
  /// The batch covers what is behind it completely.
  bool solid_ = false;
  bool drawingSolid_ = false;
  bool depthTest_ = false;
  bool hidden_;
  std::vector<ClipState> clips_;
};

}  // namespace Engine
