// The first visit's dressing room: the child's avatar on a stand at the left, turning slowly; the wardrobe at the
// right, a tab for each part, each item filmed by a camera of its own; the skin colours under it; then the name.
#include "world/scenes/CustomizationScene.h"

#include <array>

#include <fmt/format.h>
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/animation/Animator3D.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render3d/Draw3D.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/Model.h"
#include "engine/ui/Layout.h"
#include "framework/ui/kit/Kit.h"
#include "world/customize/MetaverseCustomization.h"
#include "world/hud/SidePanel.h"
#include "world/look/AvatarRig.h"
#include "world/look/LocalLook.h"
#include "world/look/ShippedCatalogue.h"
#include "world/phone/Smartphone.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

/// The layer of the item cameras' little studios, which the main camera does not film.
constexpr int STUDIO_LAYER = 21;
constexpr int THUMB_PIXELS = 192;
constexpr Vec2 CELL{250, 250};
constexpr float PANEL_WIDTH = 1400;
/// The room that the avatar needs at the left of the panels.
constexpr float AVATAR_ROOM = 780;

float PanelScale(float aspect) { return SidePanelScale(aspect, PANEL_WIDTH, AVATAR_ROOM); }

struct Tab {
  BodyPartType part;
  const char* icon;
};
constexpr Tab TABS[] = {{BodyPartType::HAIR, "World/Icons/Hair"},   {BodyPartType::HAT, "World/Icons/Hat"},
                        {BodyPartType::BODY, "World/Icons/Top"},    {BodyPartType::LEG, "World/Icons/Legs"},
                        {BodyPartType::SHOES, "World/Icons/Shoes"}, {BodyPartType::FACE, "World/Icons/Face"}};

/// Marks, in each tab's list, the cell of the item that its part wears, and moves the mark as the choice changes; a
/// saved index outside the list is its first item.
class ChosenCells : public Component {
 public:
  struct List {
    BodyPartType part;
    /// Each cell's mark: a ring behind it and a tick over its corner.
    std::vector<std::array<Node, 2>> marks;
  };
  std::vector<List> lists;

 protected:
  void OnStart() override {
    PlayerConfig::OnChangeClothing.Connect(*this, [this](BodyPartType part, int index) { Mark(part, index); });
    for (const List& list : lists) Mark(list.part, PlayerConfigClothes::GetClothingIndex(list.part));
  }

 private:
  void Mark(BodyPartType part, int index) {
    for (const List& list : lists) {
      if (list.part != part) continue;
      const int chosen = index >= 0 && index < static_cast<int>(list.marks.size()) ? index : 0;
      for (size_t i = 0; i < list.marks.size(); ++i) {
        for (const Node& mark : list.marks[i]) mark.SetActive(static_cast<int>(i) == chosen);
      }
    }
  }
};

/// Sways the stand from side to side, so that the child sees the look from round about.
class Turning : public Component {
 public:
  float degrees = 28;
  float period = 9;

 protected:
  void OnUpdate() override {
    time_ += Time::Delta();
    Object().SetRotation({0, 180 + degrees * std::sin(2 * PI * time_ / period), 0});
  }

 private:
  float time_ = 0;
};

/// Keeps the avatar in the middle of the room that the wardrobe leaves on the left, on any screen.
class AvatarFraming : public Component {
 public:
  Ref<Camera> camera;
  Node avatar;

 protected:
  void OnLateUpdate() override {
    if (!camera || !avatar) return;
    const float aspect = camera->Aspect();
    const float free =
        std::clamp(1 - (PANEL_WIDTH * PanelScale(aspect) + 140) / (Canvas::REFERENCE_HEIGHT * aspect), 0.25f, 1.0f);
    // The middle of the free room, from -1 at the left edge to 1 at the right.
    const float across = free - 1;
    const float distance = avatar.WorldPosition().z - camera->Object().Position().z;
    const float halfWidth = distance * std::tan(glm::radians(camera->fieldOfView / 2)) * aspect;
    const Vec3 at = camera->Object().Position();
    camera->Object().SetPosition({avatar.WorldPosition().x - across * halfWidth, at.y, at.z});
  }
};

/// A part's own mesh and materials, which an item that only paints shows in its cell.
struct OwnLook {
  std::shared_ptr<const Mesh> mesh;
  std::vector<std::shared_ptr<MeshMaterial>> materials;
};

OwnLook OwnMesh(const char* model) {
  if (!*model) return {};
  const auto found = Model::Load(std::string("Stage3D/Avatar/") + model);
  if (!found || found->meshes.empty()) return {};
  return {found->meshes[0], found->materials[0]};
}

Node BuildAvatar(Node parent, std::vector<Ref<CharacterBodyPart>>& parts) {
  const AvatarOptions options{.sources = [](Node figure) {
    figure.Add<LocalPlayerSkinColorComponent>()._skinColors = ShippedCatalogue::Get().skins;
    figure.Add<LocalPlayerClothingComponent>();
  }};
  const Node figure = BuildDressableAvatar(parent, "Avatar", options, &parts);
  // Outside the session the hair keeps the colour that the barber saved.
  const int saved = CurrentProfile().metaverseData->GetHairColorIndex();
  for (const Ref<CharacterBodyPart>& part : parts) {
    if (part->BodyPart != BodyPartType::HAIR || !part->Mesh) continue;
    if (const HairColorSO* colour = CustomizationManager::Instance().HairListSO().ColorOrFirst(saved)) {
      colour->UseColor(*part->Mesh);
    }
  }
  if (const auto rig = Model::Load("Humanoid/Rig")) {
    figure.Add<Animator3D>(rig, AnimatorGraph{.states = {{.name = "Idle", .clip = "idle"}}});
  }
  return figure;
}

void BuildStage(Node root, std::vector<Ref<CharacterBodyPart>>& parts) {
  WorldRenderSettings::Apply();
  auto& environment = root.AddChild("Environment").Add<Environment3D>();
  environment.fogStart = 60;
  environment.fogEnd = 200;
  auto& sun = root.AddChild("Sun").SetRotation({42, -25, 0}).Add<Light3D>();
  sun.intensity = 1.0f;
  sun.layerMask = ~(1u << STUDIO_LAYER);

  auto& lens = root.AddChild("Camera").SetPosition({0, 3.5f, -14}).SetRotation({6, 0, 0}).Add<Camera>();
  lens.orthographic = false;
  lens.fieldOfView = 30;
  lens.background = Color::Hex(0xB9DCFF);
  lens.layerMask = ~(1u << STUDIO_LAYER);

  const Node stand = root.AddChild("Stand").SetPosition({-3.4f, 0.5f, 0});
  if (const auto platform = Model::Load("Stage3D/Platform")) platform->Instantiate(stand, "Platform").SetScale(0.75f);
  stand.Add<Turning>();
  BuildAvatar(stand, parts);
  auto& framing = root.AddChild("Framing").Add<AvatarFraming>();
  framing.camera = lens;
  framing.avatar = stand;
  if (const auto floor = Model::Load("Stage3D/Plaza")) {
    floor->Instantiate(root, "Floor").SetPosition({0, -0.6f, 14});
  }
}

/// A little studio far from the stage, whose camera films one item for its cell.
std::shared_ptr<Texture> FilmItem(Node root, const ClothesSO& item, const OwnLook& own, int index, Color hair) {
  const Node studio = root.AddChild(item.name).SetPosition({2000.0f + index * 40.0f, 0, 0});
  Bounds bounds;
  bool visible = false;
  for (const ClothesData& data : item.ClothesData) {
    const auto mesh = data.CustomMesh ? data.CustomMesh : own.mesh;
    if (!mesh || data.Materials.empty() || data.Materials[0]->color.a == 0) continue;
    auto& renderer = studio.AddChild("Item").Add<MeshRenderer>();
    renderer.mesh = mesh;
    if (!data.CustomMesh) renderer.materials = own.materials;
    renderer.SetMaterial(data.BodyWithTwoParts == CompositeBodyPart::INFERIOR ? 1 : 0, data.Materials[0]);
    renderer.values.SetColor(SkinColorHelper::SkinColorProp, Color::Hex(0xE8B48C));
    // The tint is the hair's colour: on anything else it would darken the item's own.
    if (data.BodyPart == BodyPartType::HAIR) renderer.values.SetColor(HairColorSO::ColorPropName, hair);
    bounds.Add(mesh->LocalBounds());
    visible = true;
    break;
  }
  if (!visible) return nullptr;
  // A style alone is a shapeless tuft: it is filmed on a bare head, face and all.
  if (item.GetBodyPart() == BodyPartType::HAIR) {
    for (const char* part : {"Head", "Face"}) {
      const OwnLook head = OwnMesh(part);
      if (!head.mesh) continue;
      auto& renderer = studio.AddChild(part).Add<MeshRenderer>();
      renderer.mesh = head.mesh;
      renderer.materials = head.materials;
      renderer.values.SetColor(SkinColorHelper::SkinColorProp, Color::Hex(0xE8B48C));
      bounds.Add(head.mesh->LocalBounds());
    }
  }
  studio.SetLayerOfTree(STUDIO_LAYER);
  const Vec3 middle = (bounds.min + bounds.max) / 2.0f;
  const float across = glm::length(bounds.max - bounds.min);
  // From the front, as the child sees the avatar on the stand; a head fills its cell.
  const float away = across * (item.GetBodyPart() == BodyPartType::HAIR ? 1.2f : 1.55f);
  auto& film = studio.AddChild("Film")
                   .SetPosition(middle + Vec3(0, across * 0.15f, away))
                   .SetRotation({6, 180, 0})
                   .Add<Camera>();
  film.orthographic = false;
  film.fieldOfView = 34;
  film.background = CLEAR;
  film.layerMask = 1u << STUDIO_LAYER;
  film.target = Texture::Blank(THUMB_PIXELS, THUMB_PIXELS);
  film.drawsOnlyChanges = true;
  return film.target;
}

/// The picture of a face drawn on an atlas, which shows as its own tile rather than through a film.
const MeshMaterial* AtlasFace(const ClothesSO& item) {
  const ClothesData& data = item.ClothesData.at(0);
  const bool pictured =
      data.BodyPart == BodyPartType::FACE && !data.Materials.empty() && data.Materials[0] && data.Materials[0]->texture;
  return pictured ? data.Materials[0].get() : nullptr;
}

/// A cell for the item; answers what marks it chosen, as the barber's cells are marked.
std::array<Node, 2> ItemCell(Node parent, MetaverseCustomization& manager, const ClothesItem& item,
                             std::shared_ptr<Texture> thumb) {
  const Node cell = parent.AddChild(item->name).SetSize(CELL);
  Kit::Rounded(cell, CELL - Vec2(18), Kit::LILAC, 44).SetName("Plate");
  if (thumb) {
    auto& picture = cell.AddChild("Thumb").Place(Anchor::CENTER, {0, 0}, CELL - Vec2(30)).Add<RawImage>();
    picture.texture = thumb;
  } else if (const MeshMaterial* face = AtlasFace(*item)) {
    Kit::Rounded(cell, {CELL.x - 30, CELL.y - 40}, Color::Hex(0xF6D2B4), (CELL.y - 40) / 2).SetName("Skin");
    Ui::Picture(cell, "", Vec2(CELL.x - 60)).SetName("Face")->sprite = FaceRules::GetSprite(*face);
  } else {
    Kit::Icon(cell, "close", 120, Kit::SOFT_INK).SetName("Nothing");
  }
  cell.Add<Button>().onClick.Connect(manager, [&manager, item] { manager.OnSelectItem(*item); });
  const Node ring = Kit::Rounded(cell, CELL, Kit::VIOLET, 52).SetName("Ring").SetSiblingIndex(0);
  ring.SetActive(false);
  return {ring, Kit::Tick(cell)->Object()};
}

void BuildWardrobe(Node root, Node canvas, MetaverseCustomization& manager) {
  const Node studios = root.AddChild("Studios");
  // One light for every studio, which the stage's sun leaves out.
  auto& light = studios.AddChild("Light").SetRotation({30, 200, 0}).Add<Light3D>();
  light.layerMask = 1u << STUDIO_LAYER;
  light.intensity = 1.5f;
  const ClothesCatalogSO& catalog = CustomizationManager::Instance().Catalog();
  const HairColorSO* saved =
      CustomizationManager::Instance().HairListSO().ColorOrFirst(CurrentProfile().metaverseData->GetHairColorIndex());
  const Color hair = saved ? saved->Color() : WHITE;
  const Node panel = Kit::Panel(canvas, {PANEL_WIDTH, 1340}, Kit::PAPER)
                         .SetName("Clothes")
                         .At(Anchor::RIGHT, {-PANEL_WIDTH / 2 - 60, -30});
  panel.Add<CanvasGroup>();
  manager._customizationUI = panel;
  auto& chosen = panel.Add<ChosenCells>();

  // Icons anchored at the row's middle, and the highlight on a track that starts at the first: its x is then the
  // chosen icon's less the first one's.
  const float rowWidth = PANEL_WIDTH - 120;
  const Node tabs = panel.AddChild("Tabs").Place(Anchor::TOP, {0, -130}, {rowWidth, 190});
  const float step = rowWidth / std::size(TABS);
  const Node track = tabs.AddChild("Track").Place(Anchor::CENTER, {step * 0.5f - rowWidth / 2, 0}, {190, 190});
  manager._selector = Kit::Rounded(track, {190, 190}, Kit::VIOLET, 56).SetName("Selector");
  int film = 0;
  for (size_t tab = 0; tab < std::size(TABS); ++tab) {
    const Node icon = tabs.AddChild(fmt::format("Tab{}", tab))
                          .Place(Anchor::CENTER, {step * (tab + 0.5f) - rowWidth / 2, 0}, {190, 190});
    Ui::Picture(icon, TABS[tab].icon, {130, 130});
    icon.Add<Button>().onClick.Connect(manager, [&manager, tab] { manager.OnClickSelector(static_cast<int>(tab)); });
    manager._icons.push_back(icon);

    const Widget<ScrollView> list =
        Ui::ScrollGrid(panel, {.cellSize = CELL, .spacing = {14, 14}, .rows = 3, .padding = Insets::All(10)})
            .Place(Anchor::TOP, {0, -265 - (3 * CELL.y + 60) / 2}, {PANEL_WIDTH - 90, 3 * CELL.y + 60});
    list.SetName(fmt::format("List{}", tab));
    const ClothesCatalogItem entry = catalog.GetCatalogItemForBodyPartType(TABS[tab].part);
    const auto fallback = OwnMesh(TABS[tab].part == BodyPartType::BODY    ? "Body"
                                  : TABS[tab].part == BodyPartType::LEG   ? "Legs"
                                  : TABS[tab].part == BodyPartType::SHOES ? "Shoes"
                                  : TABS[tab].part == BodyPartType::FACE  ? "Head"
                                                                          : "");
    ChosenCells::List& marks = chosen.lists.emplace_back(ChosenCells::List{TABS[tab].part, {}});
    if (entry.ClothesList) {
      for (const ClothesItem& item : entry.ClothesList->Clothes) {
        marks.marks.push_back(ItemCell(list->content, manager, item,
                                       AtlasFace(*item) ? nullptr : FilmItem(studios, *item, fallback, film++, hair)));
      }
    }
    manager._lists.push_back(list);
  }
  manager.ActivateList(0);

  // The skin colours, a round swatch each, under a ring that marks the chosen one.
  const float skinsWidth = PANEL_WIDTH - 360;
  const Node skins = panel.AddChild("Skins").Place(Anchor::BOTTOM, {-110, 150}, {skinsWidth, 170});
  const auto& colours = ShippedCatalogue::Get().skins->Colors;
  const float across = skinsWidth / std::max<size_t>(colours.size(), 1);
  const Node skinTrack = skins.AddChild("Track").Place(Anchor::CENTER, {across * 0.5f - skinsWidth / 2, 0}, {150, 150});
  manager._skinColorSelector = Kit::Rounded(skinTrack, {146, 146}, Kit::VIOLET, 73).SetName("SkinSelector");
  Kit::Rounded(manager._skinColorSelector, {128, 128}, WHITE, 64);
  for (size_t i = 0; i < colours.size(); ++i) {
    const Node swatch = skins.AddChild(fmt::format("Skin{}", i))
                            .Place(Anchor::CENTER, {across * (i + 0.5f) - skinsWidth / 2, 0}, {112, 112});
    Kit::Rounded(swatch, {108, 108}, colours[i], 54);
    swatch.Add<Button>().onClick.Connect(manager,
                                         [&manager, i] { manager.OnClickSkinColorSelector(static_cast<int>(i)); });
    manager._skinColorIcons.push_back(swatch);
  }
  Kit::Button(panel, {.icon = "check", .color = Kit::GREEN, .size = 190})
      .SetName("ConfirmClothes")
      .At(Anchor::BOTTOM_RIGHT, {-130, 150})
      ->onClick.Connect(manager, &MetaverseCustomization::OnConfirmClothes);
}

void BuildNamePanel(Node canvas, MetaverseCustomization& manager) {
  const Node panel =
      Kit::Panel(canvas, {PANEL_WIDTH, 900}, Kit::PAPER).SetName("Name").At(Anchor::RIGHT, {-PANEL_WIDTH / 2 - 60, 0});
  panel.Add<CanvasGroup>().alpha = 0;
  manager._nameUI = panel;
  Kit::Title(panel, "Como você se chama?", 100).At(Anchor::TOP, {0, -150});
  const Widget<TextField> field = Kit::Field(panel, {.placeholder = "Seu nome", .icon = "edit", .size = {1100, 170}});
  field.At(Anchor::CENTER, {0, 20});
  field->characterLimit = 15;
  // The name made up for the child stands in the field until she takes it: then it waits behind what she types, as
  // a hint does, and comes back should she leave the field empty.
  const std::string suggested = CurrentProfile().metaverseData->GetPlayerName();
  field->SetTextSilently(suggested);
  field->onChanged.Connect(manager,
                           [&manager, field = Ref<TextField>(field)] { manager.OnInputNameValueChanged(*field); });
  field->onFocus.Connect(manager, [field = Ref<TextField>(field), suggested] {
    if (field->Text() != suggested) return;
    if (field->placeholder) field->placeholder->text = suggested;
    field->SetText("");
  });
  field->onEndEdit.Connect(manager, [&manager, field = Ref<TextField>(field), suggested](const std::string& text) {
    if (text.empty()) return field->SetText(suggested);
    if (MetaverseCustomization::IsValidName(text)) manager.OnChangeName(text);
  });
  Kit::Text(panel, "De 4 a 15 letras", 54, Kit::SOFT_INK).At(Anchor::CENTER, {0, -130});
  const Node row = Layout::Row(panel, {.spacing = 60}).Place(Anchor::BOTTOM, {0, 170}, {});
  Kit::Button(row, {.icon = "back", .color = Kit::ORANGE, .size = 190})
      .SetName("BackToClothes")
      ->onClick.Connect(manager, &MetaverseCustomization::OnClickBack);
  const auto done = Kit::Button(row, {.text = "Pronto!", .icon = "check", .color = Kit::GREEN, .size = 190});
  done.SetName("DoneButton");
  done->onClick.Connect(manager, [&manager, field = Ref<TextField>(field)] {
    // The field's last text, even when the child taps before leaving it.
    manager.OnChangeName(field->Text());
    manager.OnConfirmName();
  });
  manager._doneButton = done;
  done->interactable = false;
  panel.SetActive(false);
}

}  // namespace

void BuildCustomization(Node root) {
  WearFirstLook();
  auto& manager = root.AddChild("MetaverseCustomization").Add<MetaverseCustomization>();
  manager._backgroundMusic = AudioClip("World/customization_theme");
  BuildStage(root, manager._bodyParts);

  const Node canvas = Ui::Screen(root, "Canvas");
  Kit::BackButton(canvas)->onClick.Connect(manager, &MetaverseCustomization::OnClickExit);
  BuildWardrobe(root, canvas, manager);
  BuildNamePanel(canvas, manager);
  for (const char* name : {"Clothes", "Name"}) {
    auto& fit = canvas.Find(name).Add<SidePanelFit>();
    fit.width = PANEL_WIDTH;
    fit.room = AVATAR_ROOM;
  }
}

void RegisterLookScenes() { Engine::Stage::Register(Scenes::METAVERSE_CUSTOMIZATION, BuildCustomization); }

}  // namespace Vantor::Kelvaro::Metaverse
