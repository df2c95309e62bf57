/*
 * Builds nodes for the world's places: models with optional mesh colliders, a music source, a
 * display button and a trigger zone that outlines its object. Callers get plain nodes and widgets
 * back, while AddNearOutline also sets the shared Draw3D::outlineLayer.
 */
#include "world/places/WorldPlaces.h"

#include "engine/physics3d/Collider3D.h"
#include "engine/render3d/Draw3D.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Model.h"
#include "world/places/SceneEffects.h"
#include "world/scenes/WorldScenes.h"
#include "world/triggers/WorldTriggers.h"

namespace Vantor::Kelvaro::Metaverse {

Node PlaceModel(Node parent, const std::string& key, Vec3 position, float yaw, bool solid) {
  const auto found = Model::Load(key);
  // "props/tree" gives "tree". Without a slash, npos + 1 wraps to 0 and the whole key is kept.
  const std::string name = key.substr(key.rfind('/') + 1);
  // A model that fails to load still yields an empty, named and placed node.
  const Node placed =
      (found ? found->Instantiate(parent, name) : parent.AddChild(name)).SetPosition(position).SetRotation({0, yaw, 0});
  if (!solid) return placed;
  for (const Ref<MeshRenderer>& renderer : placed.GetAllInChildren<MeshRenderer>()) {
    const MeshData& mesh = renderer->mesh->Data();
    renderer->Object().Add<MeshCollider3D>(mesh.positions, mesh.indices);
  }
  return placed;
}

// Zero looks along +z: from the origin to (1, 0, 0) gives atan2(1, 0), which is 90 degrees. Height
// is ignored.
float Facing(Vec3 from, Vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

Widget<Button> AreaButton(Node hud, Kit::ButtonOptions options) {
  options.size = {440, 170};
  return Kit::Button(hud, options).At(Anchor::BOTTOM_RIGHT, {-300, 520});
}

void Ambience(Node root, const std::string& clip) {
  root.AddChild("Music").Add<AutoPlayFromSoundManager>()._audioClip = AudioClip(clip);
}

void AddNearOutline(Node object, float reach) {
  Draw3D::outlineLayer = OutlineObject::OUTLINE_LAYER;
  const Node area = object.AddChild("Near");
  auto& zone = area.Add<SphereCollider3D>(reach);
  zone.isTrigger = true;
  auto& outline = area.Add<OutlineObject>();
  outline._outlineFather = object;
  auto& trigger = area.Add<OnPlayerTrigger>();
  trigger.OnPlayerEnter.Connect(outline, &OutlineObject::OnPlayerEnter);
  trigger.OnPlayerExit.Connect(outline, &OutlineObject::OnPlayerExit);
}

}  // namespace Vantor::Kelvaro::Metaverse
