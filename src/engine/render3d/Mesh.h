// Triangles to draw in 3D: the shape of a model's part, kept once and shared by every renderer that shows it.
//
//   MeshData data;
//   data.positions = {...}; data.normals = {...}; data.indices = {...};
//   renderer.mesh = Mesh::Make(std::move(data));
//
// Seen from its front, a triangle's corners run anticlockwise. A mesh has one range of triangles for each material
// slot. A skinned mesh also names the joints that move it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

struct MeshData {
  std::string name;
  std::vector<Vec3> positions;
  /// Each list is empty or as long as `positions`.
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  /// Multiplied with the material's colour; the baker puts ambient occlusion here.
  std::vector<Vec4> colors;
  /// Up to four joints that move each vertex, and how much.
  std::vector<glm::u8vec4> joints;
  std::vector<Vec4> weights;
  std::vector<uint32_t> indices;

  /// A range of `indices` for each material slot.
  struct Submesh {
    uint32_t start = 0;
    uint32_t count = 0;
  };
  std::vector<Submesh> submeshes;

  /// Of a skinned mesh: the joints by name, and the matrix that takes a vertex into each joint's space at rest.
  std::vector<std::string> jointNames;
  std::vector<Mat4> inverseBinds;
};

class Mesh {
 public:
  /// Missing normals are worked out, and one submesh covers everything if there is none.
  static std::shared_ptr<Mesh> Make(MeshData data);
  Mesh(const Mesh&) = delete;
  ~Mesh();

  const MeshData& Data() const { return data_; }
  const std::string& Name() const { return data_.name; }
  const Bounds& LocalBounds() const { return bounds_; }
  bool IsSkinned() const { return !data_.jointNames.empty(); }
  size_t TriangleCount() const { return data_.indices.size() / 3; }

  /// The vertex array on the graphics card, made on first use.
  unsigned VertexArray() const;
  /// A new vertex array that takes each corner's place and normal from `posed` (two floats' triples a vertex, in
  /// the mesh's order) and the rest from this mesh; the caller deletes it.
  unsigned PosedArray(unsigned posed) const;

 private:
  Mesh() = default;
  /// Points the bound vertex array at this mesh's picture places and colours, from the bound buffer.
  void SurfaceAttributes() const;

  MeshData data_;
  Bounds bounds_;
  mutable unsigned array_ = 0;
  mutable unsigned buffers_[2]{};
};

}  // namespace Engine
