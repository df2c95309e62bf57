/*
 * Merges the still, opaque meshes under a root into one mesh for each cell, layer and look, with
 * corners in the root's own space. Combine walks the renderers, lets ActiveUnder and CanJoin
 * decide which take part, and has Append copy each submesh into the batch that its Key names. Once
 * all are copied, it switches the originals off and hangs a new object from the root for each
 * batch.
 */
#include "engine/render3d/StaticBatch.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <tuple>

namespace Engine {
namespace {

// The material counts by its address, so Combine first swaps equal looks for one shared material;
// otherwise each copy of a look would get a batch of its own.
struct Key {
  glm::ivec3 cell;
  int layer;
  std::shared_ptr<MeshMaterial> material;

  auto Tie() const { return std::tuple(cell.x, cell.y, cell.z, layer, material.get()); }
  bool operator<(const Key& other) const { return Tie() < other.Tie(); }
};

/// Shown whenever `root` is: a scene is often built before it is switched on.
bool ActiveUnder(Node node, Node root) {
  for (; node && node != root; node = node.Parent()) {
    if (!node.IsActiveSelf()) return false;
  }
  return true;
}

// Takes a renderer whole or not at all, since it is switched off whole: one slot that is not
// opaque keeps its opaque slots out too.
bool CanJoin(const MeshRenderer& renderer) {
  if (!renderer.mesh || renderer.mesh->IsSkinned() || dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
    return false;
  }
  if (!renderer.values.values.empty() || renderer.castsShadow) return false;
  for (size_t slot = 0; slot < renderer.mesh->Data().submeshes.size(); ++slot) {
    if (renderer.MaterialOf(slot).blend != Blend::Opaque) return false;
  }
  return true;
}

/// Adds one submesh of a mesh, carried by `toRoot`, to `into`.
void Append(MeshData& into, const MeshData& from, const MeshData::Submesh& part, const Mat4& toRoot) {
  // Under uneven scale the plain matrix would tilt normals off their surface; the inverse
  // transpose keeps them at right angles to it.
  const Mat3 turn = glm::inverseTranspose(Mat3(toRoot));
  const bool mirrored = glm::determinant(Mat3(toRoot)) < 0;
  std::unordered_map<uint32_t, uint32_t> placed;
  const auto vertex = [&](uint32_t index) {
    // The size before the push is the new corner's index, so a corner that several triangles share
    // is copied once a call.
    const auto [found, isNew] = placed.try_emplace(index, into.positions.size());
    if (!isNew) return found->second;
    into.positions.emplace_back(toRoot * Vec4(from.positions[index], 1));
    into.normals.push_back(Normalized(turn * from.normals[index]));
    into.uvs.push_back(index < from.uvs.size() ? from.uvs[index] : Vec2(0));
    into.colors.push_back(index < from.colors.size() ? from.colors[index] : Vec4(1));
    return found->second;
  };
  // Seven indices from 0 give triangles at 0 and 3; the one left over is dropped, as 6 + 2 < 7
  // fails.
  for (uint32_t i = part.start; i + 2 < part.start + part.count; i += 3) {
    // A mirrored prop's triangles turn round, as drawing it mirrored would turn them.
    const std::array<uint32_t, 3> corners = {from.indices[i], from.indices[i + (mirrored ? 2 : 1)],
                                             from.indices[i + (mirrored ? 1 : 2)]};
    for (const uint32_t corner : corners) into.indices.push_back(vertex(corner));
  }
}

}  // namespace

std::vector<Ref<MeshRenderer>> StaticBatch::Combine(Node root, float cellSize) {
  const Mat4 fromWorld = glm::inverse(root.WorldMatrix());
  std::map<Key, MeshData> batches;
  std::vector<Ref<MeshRenderer>> joined;
  std::vector<std::shared_ptr<MeshMaterial>> looks;
  for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(true)) {
    if (!renderer->IsEnabled() || !ActiveUnder(renderer->Object(), root) || !CanJoin(*renderer)) continue;
    const Mat4 toRoot = fromWorld * renderer->Object().WorldMatrix();
    // Floor keeps cells equally wide across zero: with cells of 40, a centre at x = 85 falls in
    // cell 2, and one at -5 in cell -1, where a plain cast would give 0.
    const glm::ivec3 cell = glm::floor(Vec3(toRoot * Vec4(renderer->mesh->LocalBounds().Center(), 1)) / cellSize);
    const MeshData& data = renderer->mesh->Data();
    for (size_t slot = 0; slot < data.submeshes.size(); ++slot) {
      std::shared_ptr<MeshMaterial> material =
          renderer->materials.empty() ? nullptr : renderer->materials[std::min(slot, renderer->materials.size() - 1)];
      // Materials that look the same, though each model part has its own, draw together.
      const auto same =
          std::ranges::find_if(looks, [&](const auto& look) { return *look == renderer->MaterialOf(slot); });
      if (same != looks.end()) {
        material = *same;
      } else {
        if (!material) material = std::make_shared<MeshMaterial>(renderer->MaterialOf(slot));
        looks.push_back(material);
      }
      Append(batches[{cell, renderer->Object().Layer(), std::move(material)}], data, data.submeshes[slot], toRoot);
    }
    joined.push_back(renderer);
  }
  for (const Ref<MeshRenderer>& renderer : joined) renderer->SetEnabled(false);

  std::vector<Ref<MeshRenderer>> made;
  for (auto& [key, data] : batches) {
    // A submesh with fewer than three indices makes an entry here but no triangle.
    if (data.indices.empty()) continue;
    data.name = "Static Batch";
    auto& renderer = root.AddChild("Static Batch").SetLayer(key.layer).Add<MeshRenderer>();
    renderer.mesh = Mesh::Make(std::move(data));
    renderer.materials = {key.material};
    made.push_back(renderer);
  }
  return made;
}

}  // namespace Engine
