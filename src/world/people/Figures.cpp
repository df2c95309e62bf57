#include "world/people/Figures.h"

#include "engine/physics3d/Collider3D.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render3d/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "framework/ui/kit/Kit.h"
#include "world/look/ShippedCatalogue.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

struct FigurePart {
  const char* model;
  BodyPartType part;
};
constexpr FigurePart FIGURE_PARTS[] = {
    {"Body", BodyPartType::BODY}, {"Legs", BodyPartType::LEG},   {"Shoes", BodyPartType::SHOES},
    {"Head", BodyPartType::NONE}, {"Face", BodyPartType::FACE},  {"Hair", BodyPartType::HAIR},
    {"Arms", BodyPartType::ARM},  {"Hands", BodyPartType::HAND}, {"", BodyPartType::HAT}};

std::vector<ClothesItem> Pool(BodyPartType part) {
  std::vector<ClothesItem> pool;
  if (const ClothesListSO* list = CustomizationManager::Instance().GetClotheList(part)) {
    for (int i = 0; i < list->Count(); ++i) pool.push_back(list->Clothes[size_t(i)]);
  }
  return pool;
}

}  // namespace

std::vector<std::shared_ptr<const NPCRandomOutfitSO>> PeopleOutfits() {
  static const auto groups = [] {
    auto group = std::make_shared<NPCRandomOutfitSO>();
    group->Hat = Pool(BodyPartType::HAT);
    group->Face = Pool(BodyPartType::FACE);
    group->Hair = Pool(BodyPartType::HAIR);
    group->Body = Pool(BodyPartType::BODY);
    group->Leg = Pool(BodyPartType::LEG);
    group->Shoes = Pool(BodyPartType::SHOES);
    std::vector<std::shared_ptr<const NPCRandomOutfitSO>> made;
    // A catalogue without a part to draw from dresses nobody.
    for (const auto* pool : {&group->Hat, &group->Face, &group->Hair, &group->Body, &group->Leg, &group->Shoes}) {
      if (pool->empty()) return made;
    }
    made.push_back(group);
    return made;
  }();
  return groups;
}

void DrawWhenNear::OnUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 apart = camera->Object().WorldPosition() - Object().WorldPosition();
  const bool near = glm::dot(apart, apart) < distance * distance;
  if (shown_ == near) return;
  shown_ = near;
  for (const Ref<SkinnedMeshRenderer>& renderer : Object().GetAllInChildren<SkinnedMeshRenderer>(true)) {
    renderer->SetEnabled(near);
  }
}

Ref<Animator3D> BuildFigure(Node root, const FigureOptions& options, Ref<CharacterBodyParts>* made) {
  const auto rig = Model::Load("Humanoid/Rig");
  const Node figure = rig ? rig->Instantiate(root, "Body") : root.AddChild("Body");
  auto& parts = figure.Add<CharacterBodyParts>();
  auto& skin = figure.Add<CharacterSkinColorComponent>();
  for (const FigurePart& each : FIGURE_PARTS) {
    const Node node = figure.AddChild(*each.model ? each.model : "Hat");
    auto& renderer = node.Add<SkinnedMeshRenderer>();
    renderer.castsShadow = each.part == BodyPartType::BODY;
    if (const auto model = *each.model ? Model::Load(std::string("Stage3D/Avatar/") + each.model) : nullptr) {
      renderer.SetMesh(model->meshes[0], figure);
      renderer.materials = model->materials[0];
    }
    auto& part = node.Add<CharacterBodyPart>();
    part.BodyPart = each.part;
    part._defaultMesh = renderer.mesh;
    auto empty = std::make_shared<MeshMaterial>();
    empty->color = each.part == BodyPartType::HAT || each.part == BodyPartType::HAIR ? CLEAR : WHITE;
    empty->blend = empty->color.a < 1 ? Blend::Normal : Blend::Opaque;
    part._emptyMaterial = empty;
  }
  if (made) *made = parts;
  figure.Add<DrawWhenNear>();

  auto& look = figure.Add<CustomizationNPC>();
  look._bodyParts = parts;
  look._randomSkinColors = ShippedCatalogue::Get().skins;
  look._randomClothes = options.randomLook;
  look._randomSkinColor = !options.skin;
  look._randomGroups = PeopleOutfits();
  if (options.skin) {
    look._skinColor = *options.skin;
    skin.SetColor(*options.skin);
  }
  if (!options.randomLook && !options.outfit.empty()) ClothingHelper::SetClothes(parts, options.outfit);

  if (!rig) return nullptr;
  return figure.Add<Animator3D>(
      rig,
      AnimatorGraph{.states = {{.name = "Move", .blend = {{0, "idle"}, {25, "walk"}, {55, "run"}}, .blendBy = "Speed"},
                               {.name = "Sit", .clip = "sit"},
                               {.name = "Wave", .clip = "wave", .loop = false}},
                    .transitions = {{.from = "Move", .to = "Sit", .when = {{"Sit"}}, .blend = 0.2f},
                                    {.to = "Wave", .when = {{"Wave"}}, .blend = 0.15f},
                                    {.from = "Wave", .to = "Move", .exitTime = 1, .blend = 0.25f}}});
}

void AddNoticeArea(Node person, float radius) {
  auto& area = person.Add<SphereCollider3D>(radius);
  area.center = {0, 2, 0};
  area.isTrigger = true;
  person.Add<OnPlayerTrigger>();
}

Ref<BillboardNPC> AddBubble(Node person, float height) {
  const Node holder = person.AddChild("Bubble").SetPosition({0, height, 0}).SetScale(Vec3(0.006f));
  auto& canvas = holder.Add<Canvas>();
  canvas.mode = CanvasMode::World;
  holder.Add<Billboard>().upright = true;
  auto& bubble = holder.Add<BillboardNPC>();
  const auto plate = Kit::Rounded(holder, {1500, 380}, WHITE, 120).SetName("Message");
  auto text = Kit::Text(plate, "", 96, Kit::INK).Place(Anchor::CENTER, {0, 0}, {1400, 340});
  text->plain = true;
  bubble._message = text;
  bubble._panel = plate;
  plate.SetActive(false);
  return &bubble;
}

}  // namespace Vantor::Kelvaro::Metaverse
