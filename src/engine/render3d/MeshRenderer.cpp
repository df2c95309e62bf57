/*
 * Chooses the material for each slot of a mesh, keeps the mesh's box in the world and turns a
 * skeleton's nodes into joint matrices. SetMesh finds a node for each joint name; JointMatrices
 * and the skinned WorldBounds then read where those nodes are at each call. `ownCopies_` marks the
 * slots that MaterialFor has copied, so it has to grow along with `materials`.
 */
#include "engine/render3d/MeshRenderer.h"

namespace Engine {
namespace {

Node FindByName(Node root, const std::string& name) {
  for (const Node node : root.Tree(true)) {
    if (node.Name() == name) return node;
  }
  return {};
}

}  // namespace

MeshMaterial& MeshRenderer::MaterialFor(size_t slot) {
  if (materials.size() <= slot) materials.resize(slot + 1);
  if (ownCopies_.size() < materials.size()) ownCopies_.resize(materials.size());
  if (!ownCopies_[slot] || !materials[slot]) {
    materials[slot] = std::make_shared<MeshMaterial>(MaterialOf(slot));
    ownCopies_[slot] = true;
  }
  return *materials[slot];
}

void MeshRenderer::SetMaterial(size_t slot, std::shared_ptr<MeshMaterial> material) {
  if (materials.size() <= slot) materials.resize(slot + 1);
  if (ownCopies_.size() < materials.size()) ownCopies_.resize(materials.size());
  materials[slot] = std::move(material);
  ownCopies_[slot] = false;
}

const MeshMaterial& MeshRenderer::MaterialOf(size_t slot) const {
  static const MeshMaterial plain;
  if (materials.empty()) return plain;
  const auto& material = materials[std::min(slot, materials.size() - 1)];
  return material ? *material : plain;
}

Bounds MeshRenderer::WorldBounds() const {
  return mesh ? mesh->LocalBounds().Transformed(Object().WorldMatrix()) : Bounds{};
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  Bounds bounds = MeshRenderer::WorldBounds();
  if (!mesh) return bounds;
  const Vec3 half = mesh->LocalBounds().Size() * 0.5f;
  // Each bone gets a box the size of the whole resting mesh, centred on it: a mesh 2 tall reaches
  // 1 above and below every bone.
  for (const Node& bone : bones) {
    if (bone) bounds.Add(Bounds{bone.WorldPosition() - half, bone.WorldPosition() + half});
  }
  return bounds;
}

void SkinnedMeshRenderer::SetMesh(std::shared_ptr<const Mesh> newMesh, Node skeleton) {
  mesh = std::move(newMesh);
  bones.clear();
  if (!mesh) return;
  for (const std::string& name : mesh->Data().jointNames) bones.push_back(FindByName(skeleton, name));
}

std::span<const Mat4> SkinnedMeshRenderer::JointMatrices() {
  if (!mesh || !mesh->IsSkinned()) return {};
  const MeshData& data = mesh->Data();
  matrices_.resize(data.jointNames.size());
  const Mat4 rest = Object().WorldMatrix();
  for (size_t i = 0; i < matrices_.size(); ++i) {
    const Node bone = i < bones.size() ? bones[i] : Node();
    // The inverse bind takes a corner from the mesh's rest space into the joint's, and the bone's
    // matrix takes it on to the world.
    matrices_[i] = bone ? bone.WorldMatrix() * data.inverseBinds[i] : rest;
  }
  // The span looks into `matrices_`, so the next call overwrites what it shows.
  return matrices_;
}

}  // namespace Engine
