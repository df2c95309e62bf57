/*
 * Assembles an avatar figure from the shared rig and a table of parts. Each chosen part gets a
 * child node, a renderer, a model where the table names one, and a component that remembers its
 * undressed look. CharacterBodyPart goes back to that mesh and material when an item comes off, so
 * both are set here before anything is worn.
 */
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
    {"Body", BodyPartType::BODY},  {"Legs", BodyPartType::LEG},        {"Shoes", BodyPartType::SHOES},
    {"Head", BodyPartType::NONE},  {"Face", BodyPartType::FACE},       {"Hair", BodyPartType::HAIR},
    {"Arms", BodyPartType::ARM},   {"Hands", BodyPartType::HAND},      {"", BodyPartType::HAT},
    {"", BodyPartType::ACCESSORY}, {"", BodyPartType::ACCESSORY_BODY}, {"", BodyPartType::ACCESSORY_BODY_INF}};

/// The object of a part that shows nothing until an item dresses it.
std::string EmptyPartName(BodyPartType part) {
  switch (part) {
    case BodyPartType::HAT:
      return "Hat";
    case BodyPartType::ACCESSORY:
      return "Accessory";
    case BodyPartType::ACCESSORY_BODY:
      return "AccessoryBody";
    default:
      return "AccessoryWaist";
  }
}

// Hair has a model in the table, yet its empty material is clear, so taking hair off hides it
// instead of painting it white.
bool StartsEmpty(BodyPartType part) {
  return part == BodyPartType::HAT || part == BodyPartType::HAIR || part == BodyPartType::ACCESSORY ||
         part == BodyPartType::ACCESSORY_BODY || part == BodyPartType::ACCESSORY_BODY_INF;
}

}  // namespace

Node BuildDressableAvatar(Node parent, const std::string& name, const AvatarOptions& options,
                          std::vector<Ref<CharacterBodyPart>>* parts) {
  const auto rig = Model::Load("Humanoid/Rig");
  const Node figure = rig ? rig->Instantiate(parent, name) : parent.AddChild(name);
  figure.Add<CharacterBodyParts>();
  // Runs before the parts are made, because CheckSetup keeps the skin colour source that it finds
  // above a part and does not look again.
  if (options.sources) options.sources(figure);
  for (const AvatarPart& each : AVATAR_PARTS) {
    if (!options.only.empty() && std::ranges::find(options.only, each.part) == options.only.end()) continue;
    const Node node = figure.AddChild(*each.model ? std::string(each.model) : EmptyPartName(each.part));
    auto& renderer = node.Add<SkinnedMeshRenderer>();
    renderer.castsShadow = each.part == BodyPartType::BODY;
    // A part without a model name, or whose model comes back null, gets no mesh here, and its
    // _defaultMesh is then empty too.
    if (const auto model = *each.model ? Model::Load(std::string("Stage3D/Avatar/") + each.model) : nullptr) {
      renderer.SetMesh(model->meshes[0], figure);
      renderer.materials = model->materials[0];
    }
    CharacterBodyPart& part = options.makePart ? options.makePart(node, each.part) : node.Add<CharacterBodyPart>();
    // Set after makePart returns, so a custom component cannot rely on BodyPart while it is being
    // made; it gets the type as an argument instead.
    part.BodyPart = each.part;
    part._defaultMesh = renderer.mesh;
    auto empty = std::make_shared<MeshMaterial>();
    empty->color = StartsEmpty(each.part) ? CLEAR : WHITE;
    empty->blend = empty->color.a < 1 ? Blend::Normal : Blend::Opaque;
    part._emptyMaterial = empty;
    part.CheckSetup();
    if (parts) parts->push_back(part);
  }
  return figure;
}

}  // namespace Vantor::Kelvaro::Metaverse
