/*
 * Assembles a person from the dressable avatar, a component that dresses it, and an animator.
 * `BuildFigure` sets up the `CustomizationNPC`, which picks random clothes and skin when it
 * starts, from the groups that `PeopleOutfits` draws from the catalogue once. The speech bubble
 * and the notice area are separate pieces that a caller adds to the person. `DrawWhenNear`
 * switches the figure's renderers by the distance to the main camera.
 */
#include "world/people/Figures.h"

#include "engine/physics3d/Collider3D.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render3d/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "framework/ui/kit/Kit.h"
#include "world/look/AvatarRig.h"
#include "world/look/ShippedCatalogue.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

// Empty when the part has no list, which `PeopleOutfits` takes as a reason to make no group at
// all.
std::vector<ClothesItem> Pool(BodyPartType part) {
  std::vector<ClothesItem> pool;
  if (const ClothesListSO* list = CustomizationManager::Instance().GetClotheList(part)) {
    for (int i = 0; i < list->Count(); ++i) pool.push_back(list->Clothes[size_t(i)]);
  }
  return pool;
}

}  // namespace

std::vector<std::shared_ptr<const NPCRandomOutfitSO>> PeopleOutfits() {
  // Filled on the first call from the catalogue in use at that moment, so that catalogue must be
  // in place before the first person is built; a later one changes nothing here.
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
  // Without a main camera the renderers keep their last state.
  if (!camera) return;
  const Vec3 apart = camera->Object().WorldPosition() - Object().WorldPosition();
  // Compares squares to spare a root: at the default 55 the limit is 3025.
  const bool near = glm::dot(apart, apart) < distance * distance;
  // `shown_` starts empty and equals neither true nor false, so the first update sets the
  // renderers. After that they are touched only when the limit is crossed.
  if (shown_ == near) return;
  shown_ = near;
  for (const Ref<SkinnedMeshRenderer>& renderer : Object().GetAllInChildren<SkinnedMeshRenderer>(true)) {
    renderer->SetEnabled(near);
  }
}

// Returns null when the rig does not load; by then the body is built, dressed and handed out
// through `made`, so callers must test only the animator.
Ref<Animator3D> BuildFigure(Node root, const FigureOptions& options, Ref<CharacterBodyParts>* made) {
  using enum BodyPartType;
  // People wear no accessories.
  const Node figure = BuildDressableAvatar(root, "Body",
                                           {.sources = [](Node f) { f.Add<CharacterSkinColorComponent>(); },
                                            .only = {BODY, LEG, SHOES, NONE, FACE, HAIR, ARM, HAND, HAT}});
  auto& parts = *figure.Get<CharacterBodyParts>();
  auto& skin = *figure.Get<CharacterSkinColorComponent>();
  if (made) *made = parts;
  figure.Add<DrawWhenNear>();

  auto& look = figure.Add<CustomizationNPC>();
  look._bodyParts = parts;
  look._randomSkinColors = ShippedCatalogue::Get().skins;
  look._randomClothes = options.randomLook;
  // A given skin turns the random choice off. It is set on the figure now and stored in
  // `_skinColor`, which the look applies again as it starts.
  look._randomSkinColor = !options.skin;
  look._randomGroups = PeopleOutfits();
  if (options.skin) {
    look._skinColor = *options.skin;
    skin.SetColor(*options.skin);
  }
  // The outfit counts only when `randomLook` is off; otherwise it is ignored.
  if (!options.randomLook && !options.outfit.empty()) ClothingHelper::SetClothes(parts, options.outfit);

  const auto rig = Model::Load("Humanoid/Rig");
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
  // The canvas is laid out in large units and shrunk: the plate of 1500 by 380 comes to 9 by 2.28
  // in the world.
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
  // Hidden until `BillboardNPC::ShowMessage` switches the panel on.
  plate.SetActive(false);
  return &bubble;
}

}  // namespace Vantor::Kelvaro::Metaverse
