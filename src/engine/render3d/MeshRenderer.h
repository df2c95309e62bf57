// Draws a mesh with its object's transform, one material a slot:
//
//   auto& bench = node.Add<MeshRenderer>();
//   bench.mesh = model->meshes[0];
//   bench.materials = model->MaterialsOf(0);
//   bench.values.SetColor("_Color", Color::Hex(0xFF961F));
//
// Materials are shared until `MaterialFor` makes this renderer a copy of its own. `values` are the renderer's own and
// stay whatever mesh or material it shows. Cameras draw the meshes of the layers they see, nearest first.
#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/MeshMaterial.h"

namespace Engine {

struct PosedMesh;

class MeshRenderer : public Component, public Roster<MeshRenderer> {
 public:
  /// A copy of the material in `slot` that only this renderer uses, made on the first call. Changing it changes
  /// this renderer alone; replacing it with `SetMaterial` frees it.
  MeshMaterial& MaterialFor(size_t slot);
  void SetMaterial(size_t slot, std::shared_ptr<MeshMaterial> material);
  /// The material that `slot` is drawn with: its own, or the last one if there are fewer, or a plain white one.
  const MeshMaterial& MaterialOf(size_t slot) const;

  virtual Bounds WorldBounds() const;
  /// Whether it is in any live camera's view, as of the last frame.
  bool IsVisible() const { return visible_; }

  /// Each joint's matrix from the mesh's space at rest to the world, for a skinned mesh; else empty.
  virtual std::span<const Mat4> JointMatrices() { return {}; }

  std::shared_ptr<const Mesh> mesh;
  std::vector<std::shared_ptr<MeshMaterial>> materials;
  MaterialValues values;
  /// Draws a soft round shadow on the ground below it.
  bool castsShadow = false;

  /// When the renderer comes into some camera's view, and when no camera sees it any more.
  Signal<> onBecameVisible;
  Signal<> onBecameInvisible;

 private:
  friend struct Draw3D;
  friend struct PosedMesh;

  std::vector<bool> ownCopies_;
  bool visible_ = false;
  /// Where the sun's shadow map last saw it, and for how many frames since it has stood there.
  Mat4 castAt_{0};
  int castStill_ = 0;
  /// A skinned mesh as its joints last posed it.
  std::shared_ptr<PosedMesh> posed_;
};

/// A mesh moved by a skeleton: each of its joints follows an object, found by name under the skeleton's root.
/// Several part meshes can share one skeleton, and each can swap its mesh for another made on the same bones.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  /// Shows `newMesh`, bound to the joints of that name under `skeleton`. Joints it cannot find stay at rest.
  void SetMesh(std::shared_ptr<const Mesh> newMesh, Node skeleton);
  std::span<const Mat4> JointMatrices() override;
  /// A pose can carry the mesh well away from where it rests, so the box is put around its joints.
  Bounds WorldBounds() const override;

  /// By the mesh's joints, in order.
  std::vector<Node> bones;

 private:
  std::vector<Mat4> matrices_;
};

}  // namespace Engine
