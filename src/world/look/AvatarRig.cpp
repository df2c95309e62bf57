#include "world/look/AvatarRig.h"

#include "engine/render3d/Model.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

struct AvatarPart {
  const char* model;
  BodyPartType part;
};
/// The head is painted with the skin like a part, but no item dresses it.
constexpr AvatarPart AVATAR_PARTS[] = {
    {"Body", BodyPartType::BODY}, {"Legs", BodyPartType::LEG},   {"Shoes", BodyPartType::SHOES},
    {"Head", BodyPartType::NONE}, {"Face", BodyPartType::FACE},  {"Hair", BodyPartType::HAIR},
    {"Arms", BodyPartType::ARM},  {"Hands", BodyPartType::HAND}, {"", BodyPartType::HAT}};

}  // namespace

Node BuildDressableAvatar(Node parent, const std::string& name, const AvatarOptions& options,
                          std::vector<Ref<CharacterBodyPart>>* parts) {
  const auto rig = Model::Load("Humanoid/Rig");
  const Node figure = rig ? rig->Instantiate(parent, name) : parent.AddChild(name);
  figure.Add<CharacterBodyParts>();
  if (options.sources) options.sources(figure);
  for (const AvatarPart& each : AVATAR_PARTS) {
    if (!options.only.empty() && std::ranges::find(options.only, each.part) == options.only.end()) continue;
    const Node node = figure.AddChild(*each.model ? each.model : "Hat");
    auto& renderer = node.Add<SkinnedMeshRenderer>();
    renderer.castsShadow = each.part == BodyPartType::BODY;
    if (const auto model = *each.model ? Model::Load(std::string("Stage3D/Avatar/") + each.model) : nullptr) {
      renderer.SetMesh(model->meshes[0], figure);
      renderer.materials = model->materials[0];
    }
    CharacterBodyPart& part = options.makePart ? options.makePart(node, each.part) : node.Add<CharacterBodyPart>();
    part.BodyPart = each.part;
    part._defaultMesh = renderer.mesh;
    auto empty = std::make_shared<MeshMaterial>();
    empty->color = each.part == BodyPartType::HAT || each.part == BodyPartType::HAIR ? CLEAR : WHITE;
    empty->blend = empty->color.a < 1 ? Blend::Normal : Blend::Opaque;
    part._emptyMaterial = empty;
    part.CheckSetup();
    if (parts) parts->push_back(part);
  }
  return figure;
}

}  // namespace Vantor::Kelvaro::Metaverse
