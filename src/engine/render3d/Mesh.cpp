/*
 * Turns mesh data in main memory into buffers on the graphics card. `Make` completes the data
 * without calling GL; the first `VertexArray` call uploads it, and later calls return the same
 * array. `PosedArray` reuses those buffers for colours, picture places and indices, so that only
 * places and normals come from elsewhere.
 */
#include "engine/render3d/Mesh.h"

#include <GLES3/gl3.h>

#include "engine/render/Window.h"

namespace Engine {
namespace {

/// What the graphics card reads, interleaved.
struct GpuVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  uint8_t color[4];
  glm::u8vec4 joints;
  uint8_t weights[4];
};

/// Points an attribute at the bound buffer of `GpuVertex`es.
void Attribute(int index, int count, GLenum type, bool normalized, size_t offset) {
  glEnableVertexAttribArray(index);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer.
  glVertexAttribPointer(index, count, type, normalized, sizeof(GpuVertex), reinterpret_cast<void*>(offset));
}

// Clamps before scaling, so 1.5 becomes 255 and 0.5 becomes 128 (127.5 rounded away from zero).
uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); }

void SmoothNormals(MeshData& data) {
  data.normals.assign(data.positions.size(), Vec3(0));
  // Indices left over after the last whole triangle are passed over: of seven, the loop reads six.
  for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    const uint32_t a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
    // In a left-handed space the cross product of a front's edges points inwards.
    const Vec3 face = glm::cross(data.positions[c] - data.positions[a], data.positions[b] - data.positions[a]);
    // The cross product is as long as twice the triangle's area, so larger faces pull a shared
    // corner's normal further. Corners that only share a position, not an index, are not smoothed
    // together.
    for (const uint32_t corner : {a, b, c}) data.normals[corner] += face;
  }
  for (Vec3& normal : data.normals) normal = Normalized(normal);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Make(MeshData data) {
  std::shared_ptr<Mesh> mesh(new Mesh);
  if (data.normals.size() != data.positions.size()) SmoothNormals(data);
  if (data.submeshes.empty()) data.submeshes.push_back({0, static_cast<uint32_t>(data.indices.size())});
  for (const Vec3& position : data.positions) mesh->bounds_.Add(position);
  mesh->data_ = std::move(data);
  return mesh;
}

Mesh::~Mesh() {
  // An array of 0 means that nothing was uploaded, so there is nothing to delete.
  if (!array_ || !Window::HasContext()) return;
  glDeleteBuffers(2, buffers_);
  glDeleteVertexArrays(1, &array_);
}

unsigned Mesh::VertexArray() const {
  if (array_) return array_;
  std::vector<GpuVertex> vertices(data_.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    GpuVertex& vertex = vertices[i];
    vertex.position = data_.positions[i];
    vertex.normal = data_.normals[i];
    if (i < data_.uvs.size()) vertex.uv = data_.uvs[i];
    const Vec4 color = i < data_.colors.size() ? data_.colors[i] : Vec4(1);
    for (int c = 0; c < 4; ++c) vertex.color[c] = Byte(color[c]);
    if (i < data_.joints.size()) vertex.joints = data_.joints[i];
    // Without weights, the first joint moves the vertex entirely.
    const Vec4 weight = i < data_.weights.size() ? data_.weights[i] : Vec4(1, 0, 0, 0);
    for (int c = 0; c < 4; ++c) vertex.weights[c] = Byte(weight[c]);
  }

  glGenVertexArrays(1, &array_);
  glBindVertexArray(array_);
  glGenBuffers(2, buffers_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(GpuVertex), vertices.data(), GL_STATIC_DRAW);
  // The bound vertex array records this binding, so the array must be bound first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, data_.indices.size() * sizeof(uint32_t), data_.indices.data(), GL_STATIC_DRAW);
  // What a mesh lacks is not fetched: the software renderer reads every attribute that is switched on.
  Attribute(0, 3, GL_FLOAT, false, offsetof(GpuVertex, position));
  Attribute(1, 3, GL_FLOAT, false, offsetof(GpuVertex, normal));
  SurfaceAttributes();
  if (IsSkinned()) {
    // Joints reach the shader as whole numbers, 3 as 3.0, while weights are scaled from 0..255 to
    // 0..1.
    Attribute(4, 4, GL_UNSIGNED_BYTE, false, offsetof(GpuVertex, joints));
    Attribute(5, 4, GL_UNSIGNED_BYTE, true, offsetof(GpuVertex, weights));
  }
  glBindVertexArray(0);
  return array_;
}

void Mesh::SurfaceAttributes() const {
  if (!data_.uvs.empty()) Attribute(2, 2, GL_FLOAT, false, offsetof(GpuVertex, uv));
  Attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(GpuVertex, color));
}

unsigned Mesh::PosedArray(unsigned posed) const {
  // Makes sure that `buffers_` exist before they are bound below.
  VertexArray();
  unsigned array = 0;
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  SurfaceAttributes();
  // Each attribute keeps the buffer bound when its pointer was set, so this switch leaves the
  // colours and picture places on the mesh's own buffer.
  glBindBuffer(GL_ARRAY_BUFFER, posed);
  for (int index = 0; index < 2; ++index) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer.
    glVertexAttribPointer(index, 3, GL_FLOAT, false, 2 * sizeof(Vec3), reinterpret_cast<void*>(index * sizeof(Vec3)));
  }
  glBindVertexArray(0);
  return array;
}

}  // namespace Engine
