// "Metaverse_Barber": the shop's room with the child's figure in the chair, filmed from the front with the figure at
// the left; and "Metaverse_Barber_UI" on top of it: three tabs, a grid of cells whose pictures little studios film
// far from the room, the confirm button and the way back.
#include "app/tables/Scenes.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/Stage.h"
#include "engine/render/Screen.h"
#include "engine/render3d/Draw3D.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/Model.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/kit/Kit.h"
#include "world/barber/Barber.h"
#include "world/hud/SidePanel.h"
#include "world/look/AvatarRig.h"
#include "world/look/ShippedCatalogue.h"
#include "world/phone/Smartphone.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

using namespace BarberShop::UI;
using Marrek::Sound::SoundManager;

/// The layer of the cells' studios, which the room's camera does not film.
constexpr int STUDIO_LAYER = 21;
constexpr Vec2 CELL{300, 370};
constexpr float PANEL_WIDTH = 1300;
/// The room that the seated figure needs at the left of the panel.
constexpr float FIGURE_ROOM = 700;

float PanelScale(float aspect) { return SidePanelScale(aspect, PANEL_WIDTH, FIGURE_ROOM); }

/// Keeps the figure in the middle of the room that the panel leaves on the left, on any screen: where that room is
/// narrow, as on a tablet, the camera steps back until the figure fits it whole.
class BarberFraming : public Component {
 public:
  Ref<Camera> camera;
  Vec3 figure{0, 2.4f, 0};
  /// The seated figure's width with its chair, with a little room to spare.
  float figureWidth = 3.2f;

 protected:
  void OnLateUpdate() override {
    if (!camera) return;
    if (!from_) from_ = camera->Object().Position();
    const float aspect = camera->Aspect();
    const float panel = PANEL_WIDTH * PanelScale(aspect);
    const float free = std::clamp(1 - (panel + 120) / (Canvas::REFERENCE_HEIGHT * aspect), 0.25f, 1.0f);
    const float tangent = std::tan(glm::radians(camera->fieldOfView / 2));
    const float nearest = std::abs(from_->z - figure.z);
    const float distance = std::max(nearest, figureWidth / (2 * free * tangent * aspect));
    const float halfWidth = distance * tangent * aspect;
    // Stepping back along the camera's own slope keeps the figure at the same height on the screen. The camera
    // looks along -z, so the screen's left is +x.
    const float rise = (distance - nearest) * std::tan(glm::radians(camera->Object().Rotation().x));
    camera->Object().SetPosition({figure.x - (1 - free) * halfWidth, from_->y + rise, figure.z + distance});
  }

 private:
  std::optional<Vec3> from_;
};

/// Plays the shop's tune while the room is open.
class BarberMusic : public Component {
 protected:
  void OnStart() override {
    SoundManager::Instance().PlayMusic("barber_theme", AudioClip("World/Barber/barber_theme"));
  }
};

void BuildBarber(Node root) {
  WorldRenderSettings::Apply();
  WearFirstLook();
  auto& environment = root.AddChild("Environment").Add<Environment3D>();
  environment.sky = false;
  environment.fog = false;
  environment.ambientIntensity = 0.65f;
  auto& sun = root.AddChild("Sun").SetRotation({40, 160, 0}).Add<Light3D>();
  sun.intensity = 0.95f;
  sun.layerMask = ~(1u << STUDIO_LAYER);
  auto& lamp = root.AddChild("Lamp").SetPosition({0, 7, 3}).Add<Light3D>();
  lamp.kind = Light3D::Kind::Point;
  lamp.range = 16;
  lamp.intensity = 0.5f;
  lamp.layerMask = ~(1u << STUDIO_LAYER);
  auto& lens = root.AddChild("Camera").SetPosition({-2.4f, 3.2f, 10}).SetRotation({8, 180, 0}).Add<Camera>();
  lens.orthographic = false;
  lens.fieldOfView = 34;
  lens.background = Color::Hex(0xFFD9B8);
  lens.layerMask = ~(1u << STUDIO_LAYER);
  root.AddChild("Framing").Add<BarberFraming>().camera = lens;
  if (const auto room = Model::Load("World/Barber/Room")) room->Instantiate(root, "Room");

  const Node control = root.AddChild("BarberShopControl");
  control.Add<BarberSkinColor>()._skinColors = ShippedCatalogue::Get().skins;
  control.Add<BarberShopControl>();
  control.Add<BarberMusic>();

  const Node figure = BuildDressableAvatar(root, "Figure", {.sources = [](Node f) {
                                             f.Add<BarberSkinColor>()._skinColors = ShippedCatalogue::Get().skins;
                                           }});
  auto& player = figure.Add<BarberShopPlayer>();
  player._bodyParts = figure.Get<CharacterBodyParts>();
  if (const auto rig = Model::Load("Humanoid/Rig")) {
    player._animator = figure.Add<Animator3D>(
        rig, AnimatorGraph{.states = {{.name = "Idle", .clip = "idle"}, {.name = "Sit", .clip = "sit"}},
                           .transitions = {{.from = "Idle", .to = "Sit", .when = {{"Sit"}}, .blend = 0.01f}}});
  }
}

/// A studio far from the room with its own camera, filming `subject` for a cell.
Ref<Camera> Studio(Node studio, Vec3 lookFrom, Vec3 rotation) {
  auto& film = studio.AddChild("Film").SetPosition(lookFrom).SetRotation(rotation).Add<Camera>();
  film.orthographic = false;
  film.fieldOfView = 30;
  film.background = CLEAR;
  film.layerMask = 1u << STUDIO_LAYER;
  film.drawsOnlyChanges = true;
  return film;
}

Node BuildCell(Node parent, Node studios, int index) {
  const Node cell = parent.AddChild(fmt::format("Cell{}", index)).SetSize(CELL);
  auto& view = cell.Add<BarberViewObj>();
  view._backgroundImage = Kit::Rounded(cell, CELL - Vec2(16), Kit::LILAC, 44).SetName("Background");
  auto& sample = cell.Add<BarberSampleView>();
  view._rawView = sample;
  const auto picture = cell.AddChild("Picture").Place(Anchor::CENTER, {0, 0}, CELL - Vec2(36));
  sample._rawimage = picture.Add<RawImage>();

  // A sample head: the head, its face and its hair, with the skin that the shop gives.
  const Node headStudio = studios.AddChild(fmt::format("Head{}", index)).SetPosition({3000.0f + index * 40, 0, 0});
  const Node head = BuildDressableAvatar(
      headStudio, "SampleHead",
      {.makePart = [](Node node, BodyPartType) -> CharacterBodyPart& { return node.Add<BarberBodyPart>(); },
       .only = {BodyPartType::NONE, BodyPartType::FACE, BodyPartType::HAIR}});
  auto& heads = cell.Add<RawImageSampleView>();
  heads._sampleType = SampleType::BodyPart;
  heads._head = head.Get<CharacterBodyParts>();
  heads._part = head.Find("Hair").Get<BarberBodyPart>();
  heads._camera = Studio(headStudio, {0, 3.1f, 4.6f}, {0, 180, 0});
  heads._studio = headStudio;
  headStudio.SetLayerOfTree(STUDIO_LAYER);
  // Each studio films only once its cell pictures an item: a cell never bound has no picture to film into.
  headStudio.SetActive(false);

  // A spray can of the colour.
  const Node canStudio = studios.AddChild(fmt::format("Can{}", index)).SetPosition({3000.0f + index * 40, 0, 20});
  if (const auto can = Model::Load("World/Barber/SprayCan")) {
    const Node made = can->Instantiate(canStudio, "SprayCan").SetRotation({0, 160, 0});
    if (const Node paint = made.Find("Paint")) {
      const auto renderers = paint.GetAllInChildren<MeshRenderer>();
      auto& colours = cell.Add<Model3DSampleView>();
      colours._sampleType = SampleType::Model3D;
      if (!renderers.empty()) colours._model = renderers.front();
      colours._camera = Studio(canStudio, {0, 1.15f, 5.4f}, {0, 180, 0});
      colours._studio = canStudio;
      sample._rawComponent.push_back(colours);
    }
  }
  canStudio.SetLayerOfTree(STUDIO_LAYER);
  canStudio.SetActive(false);

  auto& faces = cell.Add<TextureSampleView>();
  faces._sampleType = SampleType::Texture;
  faces._mainRawimage = picture;
  // The face's tile covers the middle of the head, so the round of skin under it is wider than the picture.
  faces._skin =
      Kit::Rounded(cell, {CELL.x - 24, CELL.x - 36}, Color::Hex(0xF6D2B4), (CELL.x - 36) / 2).SetName("Skin")->Object();
  faces._skin.SetActive(false);
  faces._image = Ui::Picture(cell, "", Vec2(CELL.x - 88)).SetName("Face");
  faces._image->Object().SetActive(false);
  sample._rawComponent.insert(sample._rawComponent.begin(), {heads});
  sample._rawComponent.push_back(faces);

  const Node mark = cell.AddChild("Selected").Stretch();
  Kit::Rounded(mark, CELL, Kit::VIOLET, 52).SetName("Ring")->color = Kit::VIOLET.WithAlpha(0.9f);
  Kit::Rounded(mark, CELL - Vec2(20), CLEAR, 44);
  mark.SetActive(false);
  view._selectedFeedback = mark;
  // The ring goes behind the picture, and a green tick on a white round over its corner.
  mark.SetSiblingIndex(0);
  view._selectedTick = Kit::Tick(cell)->Object();
  cell.Add<Button>().onClick.Connect(view, [&view] {
    view.OnButtonPressed();
    SoundManager::Instance().PlaySound("snip", AudioClip("World/Barber/snip"));
  });
  return cell;
}

struct TabLook {
  const char* icon;
  void (BarberUIShopControl::*load)();
};

void BuildBarberUi(Node root) {
  auto& control = root.AddChild("BarberUIShopControl").Add<BarberUIShopControl>();
  control.DefaultColor = Color::Hex(0xB8AEDB);
  control.ChosenColor = WHITE;
  const Node studios = root.AddChild("Studios");
  auto& light = studios.AddChild("Light").SetRotation({25, 200, 0}).Add<Light3D>();
  light.layerMask = 1u << STUDIO_LAYER;
  light.intensity = 1.4f;

  const Node canvas = Ui::Screen(root, "Canvas");
  Kit::BackButton(canvas)->onClick.Connect(control, [] {
    if (BarberShopControl* shop = BarberShopControl::Instance()) shop->OnBackButtonPressed();
  });
  const Node panel = Kit::Panel(canvas, {PANEL_WIDTH, 1340}, Kit::PAPER)
                         .SetName("Barber")
                         .At(Anchor::RIGHT, {-PANEL_WIDTH / 2 - 60, -30});
  Kit::Title(panel, "Barbearia", 96).At(Anchor::TOP, {0, 20});
  auto& fit = panel.Add<SidePanelFit>();
  fit.width = PANEL_WIDTH;
  fit.room = FIGURE_ROOM;

  const Node tabs = Layout::Row(panel, {.spacing = 40}).Place(Anchor::TOP, {0, -150}, {PANEL_WIDTH - 100, 190});
  const TabLook looks[] = {{"World/Icons/Hair", &BarberUIShopControl::LoadHairClothe},
                           {"World/Barber/Palette", &BarberUIShopControl::LoadHairColor},
                           {"World/Icons/Face", &BarberUIShopControl::LoadFaces}};
  for (size_t i = 0; i < std::size(looks); ++i) {
    const Node tab = tabs.AddChild(fmt::format("Tab{}", i)).SetSize({250, 180});
    Kit::Rounded(tab, {250, 180}, Kit::LILAC, 56).SetName("Plate");
    const auto selected = Kit::Rounded(tab, {250, 180}, Kit::VIOLET, 56).SetName("Selected");
    auto icon = Ui::Picture(tab, looks[i].icon, {130, 130});
    auto& button = tab.Add<BarberButtom>();
    button._uiControl = &control;
    button._selected = selected;
    button._icon = icon;
    selected.SetActive(false);
    icon->color = control.DefaultColor;
    const auto load = looks[i].load;
    tab.Add<Button>().onClick.Connect(button, [&button, &control, load] {
      button.Select();
      (control.*load)();
    });
    if (i == 0) control._startButtom = button;
  }

  const GridOptions layout{.cellSize = CELL, .spacing = {18, 18}, .rows = 2, .padding = Insets::All(10)};
  const Vec2 viewSize{PANEL_WIDTH - 80, 2 * CELL.y + 60};
  const Widget<RecyclingGrid> adapter = Ui::RecycledGrid(panel, layout).Place(Anchor::CENTER, {0, -50}, viewSize);
  adapter.SetName("Grid");
  auto& grid = adapter.Add<BarberItemsGrid>();
  control._grid = grid;
  // Cells for what the view shows and a column more, made once; never more than the longest list needs.
  const auto& catalog = CustomizationManager::Instance();
  const int longest =
      std::max({catalog.GetClotheList(BodyPartType::HAIR) ? catalog.GetClotheList(BodyPartType::HAIR)->Count() : 0,
                catalog.HairListSO().Count(),
                catalog.GetClotheList(BodyPartType::FACE) ? catalog.GetClotheList(BodyPartType::FACE)->Count() : 0});
  const Node content = adapter->Object().Get<ScrollView>()->content;
  const int cells = std::min(longest, adapter->CellsToFill(viewSize));
  for (int i = 0; i < cells; ++i) adapter->cells.push_back(BuildCell(content, studios, i));
  grid.Use(*adapter);

  Kit::Button(panel, {.text = "Salvar", .icon = "check", .color = Kit::GREEN, .size = {460, 170}})
      .SetName("Confirm")
      .At(Anchor::BOTTOM, {0, 115})
      ->onClick.Connect(control, [] {
        if (BarberShopControl* shop = BarberShopControl::Instance()) shop->OnBuyButtonPressed();
        SoundManager::Instance().PlaySound("saved", AudioClip("World/Barber/saved"));
      });
}

}  // namespace

void RegisterBarber() {
  Stage::Register(Scenes::METAVERSE_BARBER, BuildBarber);
  Stage::Register(Scenes::METAVERSE_BARBER_UI, BuildBarberUi);
}

}  // namespace Vantor::Kelvaro::Metaverse
