// A baked 3D model: a tree of parts, their meshes and materials, the skeleton that moves them and its clips. Models
// are glTF binary files (see docs/content.md), read once and shared:
//
//   const auto bench = Model::Load("Stage3D/Bench");
//   Node placed = bench->Instantiate(plaza).SetPosition({4, 0, 10});
//
// A scene that many models make up can have them read ahead, off the app's thread, while the screen before it is shown:
//
//   Model::ReadAhead({"Humanoid/Rig", "Stage3D/Bench"}, *this);
//
// or, where a scene has said what it reads, whatever leads to it can have that read behind its transition:
//
//   Model::SceneReads("Plaza", {"Stage3D/Bench", "World/Plaza"});
//   Model::ReadAheadFor("Plaza", transition);
//
// glTF's space is right-handed; ours is left-handed, so x is turned round as a model is read, and a model that faces
// glTF's +z faces our +z.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Clip3D.h"
#include "engine/core/Node.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/MeshMaterial.h"

namespace Engine {

class SkinnedMeshRenderer;

class Model {
 public:
  struct Part {
    std::string name;
    Vec3 position{0};
    Quat orientation{1, 0, 0, 0};
    Vec3 scale{1};
    /// Indexes of `meshes`, or -1.
    int mesh = -1;
    bool skinned = false;
    std::vector<int> children;
  };

  /// Cached by key. A missing or damaged model logs an error and gives null.
  static std::shared_ptr<const Model> Load(const std::string& key);
  /// Reads these models on a worker, so that a scene that loads them later finds them read; a `Load` of one that is
  /// still being read waits for it. What no one has loaded is kept while `owner` lives. Keys that are not models, or
  /// are read already, are passed over.
  static void ReadAhead(const std::vector<std::string>& keys, const Tracked& owner);
  /// Says which models a scene's builder loads: keys, or folders whose models it may all load.
  static void SceneReads(const std::string& scene, std::vector<std::string> keys);
  /// Reads ahead, as `ReadAhead`, what `SceneReads` gave for the scene; nothing for a scene that gave nothing.
  static void ReadAheadFor(const std::string& scene, const Tracked& owner);
  /// Frees the cached models that nothing else holds, and those read ahead for an owner that has gone. It happens by
  /// itself after a scene unloads; the meshes and materials that objects still show stay with them.
  static void ReleaseUnused();
  /// The models held: those cached, and those read ahead that no one has loaded yet.
  static size_t CachedCount();
  /// How many models `Load` has read from their files itself, rather than taking them read ahead.
  static size_t ReadByLoads();
  /// Reads glTF binary bytes; nothing, and the reason in `error`, if they are not a model.
  static std::shared_ptr<Model> Read(std::string_view bytes, const std::string& name, std::string* error = nullptr);

  /// Makes the whole tree under `parent`, with a renderer on each part that has a mesh. Skinned parts follow the
  /// joints made with them.
  Node Instantiate(Node parent, const std::string& rootName = "") const;

  /// Puts this model's meshes on a figure made from the same rig, as one of its parts: each becomes a child of
  /// `skeleton` (named `partName`, or after the mesh), bound to the joints of that name below it.
  std::vector<Ref<SkinnedMeshRenderer>> Dress(Node skeleton, const std::string& partName = "") const;

  const Clip3D* Clip(std::string_view clipName) const;
  /// The first mesh of that name, or null.
  std::shared_ptr<const Mesh> MeshNamed(std::string_view meshName) const;
  size_t TriangleCount() const;

  std::string name;
  std::vector<Part> parts;
  std::vector<int> roots;
  std::vector<std::shared_ptr<const Mesh>> meshes;
  /// By mesh, one material a slot.
  std::vector<std::vector<std::shared_ptr<MeshMaterial>>> materials;
  std::vector<std::shared_ptr<const Clip3D>> clips;
};

}  // namespace Engine
