#include "games/lavafloor/parkour/scenes/Models.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/matrix_decompose.hpp>

#include <map>
#include <optional>
#include <ranges>

#include "engine/core/Random.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Model.h"
#include "games/lavafloor/race/RaceScenes.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Models {
namespace {

/// The block model's own size.
constexpr Vec3 BLOCK(8, 2, 8);

std::string Key(const std::string& name) { return "Parkour/Models/" + name; }

/// A creature's model with its animator; its parts cast the soft round shadow that shows where it is.
Ref<Animator3D> Creature(Node parent, const std::string& name, AnimatorGraph graph) {
  const auto model = Model::Load(Key(name));
  if (!model) return {};
  const Node made = model->Instantiate(parent, name);
  for (const Ref<MeshRenderer>& renderer : made.GetAllInChildren<MeshRenderer>()) renderer->castsShadow = true;
  return made.Add<Animator3D>(model, std::move(graph));
}

/// A state of one clip that a trigger starts from `after`, and that goes back there once played.
void Once(AnimatorGraph& graph, const std::string& state, const std::string& clip, const std::string& trigger,
          const std::string& after) {
  graph.states.push_back({.name = state, .clip = clip, .loop = false});
  graph.transitions.push_back({.from = after, .to = state, .trigger = trigger, .blend = 0.08f});
  graph.transitions.push_back({.from = state, .to = after, .exitTime = 1, .blend = 0.15f});
}

/// The state that a creature ends in: its last pose held.
void Dies(AnimatorGraph& graph, const std::string& trigger) {
  graph.states.push_back({.name = "Die", .clip = "die", .loop = false});
  graph.transitions.push_back({.to = "Die", .trigger = trigger, .blend = 0.08f});
}

/// The one joint that moves every vertex of a mesh wholly, if there is one.
std::optional<size_t> OnlyJoint(const MeshData& data) {
  if (data.joints.empty() || data.joints.size() != data.weights.size()) return {};
  const size_t joint = data.joints.front()[0];
  const bool whole = std::ranges::all_of(std::views::iota(size_t{0}, data.joints.size()), [&](size_t i) {
    return data.joints[i][0] == joint && data.weights[i][0] > 0.999f;
  });
  if (!whole || joint >= data.inverseBinds.size()) return {};
  return joint;
}

/// The same triangles with no joints, made once for each mesh.
std::shared_ptr<const Mesh> Unskinned(const std::shared_ptr<const Mesh>& skinned) {
  static std::map<const Mesh*, std::pair<std::weak_ptr<const Mesh>, std::shared_ptr<const Mesh>>> made;
  auto& [source, still] = made[skinned.get()];
  if (source.lock() != skinned || !still) {
    MeshData data = skinned->Data();
    data.joints.clear();
    data.weights.clear();
    data.jointNames.clear();
    data.inverseBinds.clear();
    source = skinned;
    still = Mesh::Make(std::move(data));
  }
  return still;
}

}  // namespace

Node Place(Node parent, const std::string& name, Vec3 at) {
  const auto model = Model::Load(Key(name));
  const Node placed = model ? model->Instantiate(parent, name) : parent.AddChild(name);
  return placed.SetPosition(at);
}

Node Block(Node parent, Vec3 size, Vec3 at, Color side, Color top) {
  const Node block = Place(parent, "Block", at).SetScale(size / BLOCK);
  for (const Ref<MeshRenderer>& renderer : block.GetAllInChildren<MeshRenderer>()) {
    Tint(*renderer, "Top", top);
    Tint(*renderer, "Side", side);
  }
  return block;
}

Node Lava(Node parent, float size, Vec3 middle) { return AddLava(parent, size, middle.y).SetPosition(middle); }

Ref<Animator3D> Gem(Node parent, Vec3 at) {
  AnimatorGraph graph{.states = {{.name = "Idle", .clip = "idle"}, {.name = "Get", .clip = "get", .loop = false}},
                      .transitions = {{.from = "Idle", .to = "Get", .when = {{"get"}}, .blend = 0.05f}}};
  const Ref<Animator3D> gem = Creature(parent, "Gem", std::move(graph));
  if (!gem) return {};
  // The jewel moves whole with its one joint: drawn from a plain renderer that the joint carries, the gems of a level
  // are drawn as copies of one, where skinned each would be drawn alone.
  for (const Ref<SkinnedMeshRenderer>& skinned : gem->Object().GetAllInChildren<SkinnedMeshRenderer>()) {
    const std::optional<size_t> joint = OnlyJoint(skinned->mesh->Data());
    if (!joint || *joint >= skinned->bones.size() || !skinned->bones[*joint]) continue;
    glm::vec3 scale, position, skew;
    glm::quat orientation;
    glm::vec4 perspective;
    glm::decompose(skinned->mesh->Data().inverseBinds[*joint], scale, orientation, position, skew, perspective);
    const Node still = skinned->bones[*joint].AddChild("Still").SetPosition(position).SetOrientation(orientation);
    still.SetScale(scale);
    auto& renderer = still.Add<MeshRenderer>();
    renderer.mesh = Unskinned(skinned->mesh);
    renderer.materials = skinned->materials;
    renderer.values = skinned->values;
    renderer.castsShadow = true;
    Destroy(Ref<Component>(skinned));
  }
  gem->Object().SetPosition(at);
  // Gems side by side do not bob as one.
  gem->Play("Idle", 0, Random::Value());
  return gem;
}

Ref<Animator3D> Bat(Node parent) {
  AnimatorGraph graph{.states = {{.name = "Fly", .clip = "fly"}}};
  Once(graph, "Attack", "attack", "Soundwave Attack", "Fly");
  Dies(graph, "Die");
  return Creature(parent, "Bat", std::move(graph));
}

Ref<Animator3D> Ghost(Node parent) {
  AnimatorGraph graph{.states = {{.name = "Float", .clip = "float"}}};
  Once(graph, "Bite", "bite", "Bite Attack", "Float");
  Dies(graph, "Die");
  return Creature(parent, "Ghost", std::move(graph));
}

Ref<Animator3D> Golem(Node parent) {
  AnimatorGraph graph{.states = {{.name = "Idle", .clip = "idle"}, {.name = "Spin", .clip = "spin"}},
                      .transitions = {{.from = "Idle", .to = "Spin", .trigger = "Spin Attack Loop", .blend = 0.1f},
                                      {.from = "Spin", .to = "Idle", .trigger = "Spin Attack Loop", .blend = 0.2f}}};
  Dies(graph, "Die");
  return Creature(parent, "Golem", std::move(graph));
}

Ref<Animator3D> Dragon(Node parent) {
  // Asleep on its wings until it is let loose, then in full flight.
  AnimatorGraph graph{.states = {{.name = "Hover", .clip = "fly", .speed = 0.6f}, {.name = "Fly", .clip = "fly"}},
                      .transitions = {{.from = "Hover", .to = "Fly", .when = {{"Fly Idle"}}, .blend = 0.3f}}};
  Once(graph, "Cast", "cast", "Fly Cast Spell", "Fly");
  for (const char* trigger : {"Fly Cast Spell", "Cast Spell"}) {
    graph.transitions.push_back({.from = "Hover", .to = "Cast", .trigger = trigger, .blend = 0.08f});
  }
  graph.transitions.push_back({.from = "Fly", .to = "Cast", .trigger = "Cast Spell", .blend = 0.08f});
  Once(graph, "Hurt", "hurt", "Fly Take Damage", "Fly");
  Dies(graph, "Fly Die");
  return Creature(parent, "Dragon", std::move(graph));
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Models
