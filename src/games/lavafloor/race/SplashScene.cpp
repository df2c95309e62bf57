// The opening scene: the island's volcano behind stones over flowing lava, the chosen racer on a round stage, and over
// them the main menu or the character picker.
#include <algorithm>
#include <cmath>

#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render3d/Draw3D.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Model.h"
#include "engine/ui/LookArea.h"
#include "engine/ui/Ui.h"
#include "framework/ui/kit/Kit.h"
#include "games/lavafloor/race/Loading.h"
#include "games/lavafloor/race/RaceScenes.h"
#include "games/lavafloor/race/SplashScreen.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

/// How far the lava's picture flows in a second, in tiles.
constexpr Vec2 LAVA_FLOW{0.03f, 0.045f};
// World units that one repeat of the lava's picture covers; AddLava divides distances by it.
constexpr float LAVA_TILE = 22;

/// A slow sway of the view about the stage, so that the island never stands still.
class Drift : public Component {
 protected:
  void OnUpdate() override {
    // The camera hangs 19 behind the pivot at the stage's middle, so turning the pivot swings the
    // view around the racer. The sine holds the turn within 6 degrees to each side, and one full
    // sway takes 2π / 0.25, about 25 seconds.
    time_ += Time::Delta();
    Object().SetRotation({0, 6 * std::sin(time_ * 0.25f), 0});
  }

 private:
  float time_ = 0;
};

// Builds the 3D half under root and gives back the stage's outfit, which BuildSplashScreen hands
// to the picker to dress. It also fills view.playerOutfitObject, through which the menus free,
// lock and reset the turntable.
PlayerOutfit& AddWorld(Node root, SplashScreenView& view) {
  Draw3D::SetQuality(Draw3D::Quality::Medium);
  auto& environment = root.AddChild("Environment").Add<Environment3D>();
  // The stage, some 20 from the camera, stays in front of the fog, while the lava's far edge,
  // about 129 away, already lies in it.
  environment.fogStart = 90;
  environment.fogEnd = 260;
  // A sunset over the volcano, and a warm light from the lava below.
  environment.skyTop = Color::Hex(0x7B5CE0);
  environment.skyHorizon = Color::Hex(0xFFB37A);
  environment.ambientGround = Color::Hex(0xFF8A4A);
  auto& sun = root.AddChild("Sun").SetRotation({50, 150, 0}).Add<Light3D>();
  sun.intensity = 0.95f;

  const Node pivot = root.AddChild("CameraPivot");
  pivot.Add<Drift>();
  auto& lens = pivot.AddChild("Camera").SetPosition({0, 8, -19}).SetRotation({13, 0, 0}).Add<Camera>();
  lens.orthographic = false;
  lens.fieldOfView = 45;
  lens.background = Color::Hex(0xFF9E7A);

  // The springs below share this height, so that their jets leave from the lava's surface.
  AddLava(root, 220, -0.4f);
  for (const Vec3& at : {Vec3(-9, -0.4f, 7), Vec3(10, -0.4f, 11), Vec3(-22, -0.4f, 30)}) AddLavaSplash(root, at);
  if (const auto island = Model::Load("LavaFloor/Splash/Island")) island->Instantiate(root, "Island");

  // The stage's figure turns under the finger while the picker is open.
  auto& turntable = root.AddChild("Turntable").SetPosition({0, 1.45f, 0}).Add<CamRotation>();
  turntable.rotationSpeed = 10;
  view.playerOutfitObject = turntable;
  // The half turn sits on a child because CamRotation overwrites the turntable's whole rotation;
  // here it survives every drag and reset.
  const Node display = turntable.Object().AddChild("Display").SetRotation({0, 180, 0});
  return display.Add<PlayerOutfit>();
}

Widget<Engine::Button> AddButton(Node parent, const Kit::ButtonOptions& options, Vec2 anchor, Vec2 at) {
  const Widget<Engine::Button> button = Kit::Button(parent, options);
  button.At(anchor, at);
  return button;
}

void AddMainMenu(Node canvas, SplashScreenView& view) {
  const Node logo = Ui::Picture(canvas, "LavaFloor/Logo").At(Anchor::TOP, {0, -230});
  Idle::Add(logo, {.bob = 12, .period = 2.6f});
  const Widget<Engine::Button> race =
      AddButton(canvas, {.text = "Corrida", .icon = "play", .color = Kit::ORANGE, .size = {600, 230}}, Anchor::BOTTOM,
                {-680, 260});
  race.SetName("RaceButton");
  race->onClick.Connect(view, &SplashScreenView::LoadGame);
  Idle::Add(race, {.pulse = 0.04f, .period = 1.2f});
  const Widget<Engine::Button> parkour =
      AddButton(canvas, {.text = "Parkour", .icon = "star", .color = Kit::VIOLET, .size = {600, 230}}, Anchor::BOTTOM,
                {680, 260});
  parkour.SetName("ParkourButton");
  parkour->onClick.Connect(view, &SplashScreenView::ParkourButton);
  const Widget<Engine::Button> characters =
      AddButton(canvas, {.text = "Personagens", .icon = "shirt", .color = Kit::PINK, .size = {620, 190}},
                Anchor::BOTTOM, {0, 140});
  characters.SetName("CharacterButton");
  characters->onClick.Connect(view, &SplashScreenView::CharacterSelect);
  AddButton(canvas, {.icon = "home", .color = Kit::SKY, .size = 190}, Anchor::TOP_LEFT, {150, -150})
      ->onClick.Connect(view, &SplashScreenView::OnBackButtonPressed);
}

void AddPicker(Node canvas, SplashScreenView& view, CharacterSelectView& picker) {
  // Drags anywhere but on a button turn the figure.
  auto& look = canvas.AddChild("TurnArea").Stretch().Add<LookArea>();
  // The fill can't be seen; it is there to take the pointer over the whole area.
  Ui::Fill(look.Object(), CLEAR)->blocksPointer = true;
  // Only the sideways part of a drag counts. The turntable is looked up on each drag, and
  // CamRotation itself ignores the touch while canRotate is false.
  look.onLook.Connect(look, [&view](Vec2 pixels) {
    if (view.playerOutfitObject) view.playerOutfitObject->OnTouch(pixels.x);
  });

  Kit::BackButton(canvas)->onClick.Connect(view, &SplashScreenView::BackCharacterSelect);
  const Kit::Labelled coins = Kit::CoinCounter(canvas, "0").At(Anchor::TOP_RIGHT, {-330, -130});
  coins.SetName("Coins");
  picker.coins = coins;
  Kit::Title(canvas, "Escolha seu corredor", 96).Place(Anchor::TOP, {0, -300}, {1400, 140});

  AddButton(canvas, {.icon = "left", .color = Kit::VIOLET, .size = 230}, Anchor::CENTER, {-760, 40})
      ->onClick.Connect(picker, &CharacterSelectView::ClickLeft);
  AddButton(canvas, {.icon = "right", .color = Kit::VIOLET, .size = 230}, Anchor::CENTER, {760, 40})
      ->onClick.Connect(picker, &CharacterSelectView::ClickRight);

  // The buy button, the select button and the chosen plate share this one place.
  // ShowButtonsByOutfitAvailability keeps exactly one of them active, so they must stay the same
  // size and never be shown on their own.
  const Vec2 place{0, 200};
  // The price here is plain text, while ClickBuy charges CHARACTER_PRICE: a new price has to be
  // set in both.
  const Widget<Engine::Button> buy = AddButton(
      canvas, {.text = "10.000", .icon = "Kit/Coin", .color = Kit::ORANGE, .size = {620, 220}}, Anchor::BOTTOM, place);
  buy.SetName("BuyButton");
  buy->onClick.Connect(picker, &CharacterSelectView::ClickBuy);
  picker.buyButton = buy;
  const Widget<Engine::Button> select = AddButton(
      canvas, {.text = "Escolher", .icon = "check", .color = Kit::GREEN, .size = {620, 220}}, Anchor::BOTTOM, place);
  select.SetName("SelectButton");
  select->onClick.Connect(picker, &CharacterSelectView::ClickSelect);
  picker.selectButton = select;
  const Widget<Image> selected =
      Kit::Plate(canvas, {.text = "Escolhido", .icon = "star", .color = Kit::SKY, .size = {620, 220}});
  selected.At(Anchor::BOTTOM, place);
  selected.SetName("SelectedButton");
  picker.selectedButton = selected;
}

}  // namespace

void Tint(MeshRenderer& renderer, const std::string& name, Color color) {
  struct Painted {
    std::weak_ptr<MeshMaterial> from, made;
  };
  // By the material painted and the colour: a copy lives as long as some part wears it.
  static std::map<std::pair<const MeshMaterial*, std::array<float, 4>>, Painted> painted;
  for (std::shared_ptr<MeshMaterial>& material : renderer.materials) {
    if (!material || material->name != name) continue;
    Painted& known = painted[{material.get(), {color.r, color.g, color.b, color.a}}];
    std::shared_ptr<MeshMaterial> made = known.made.lock();
    // The map knows a material by its address, which a new material may get once the old one is
    // freed. An expired "from" shows that the entry belongs to such an earlier material, so its
    // copy must not be reused even if some part still wears it.
    if (!made || known.from.expired()) {
      made = std::make_shared<MeshMaterial>(*material);
      made->color = Color{material->color.r * color.r, material->color.g * color.g, material->color.b * color.b,
                          material->color.a * color.a};
      known = {material, made};
    }
    material = made;
  }
}

// Makes a flat square of lava, centred on the parent and raised to height, with its own mesh and
// material.
Node AddLava(Node parent, float size, float height) {
  MeshData data;
  data.name = "Lava";
  // Square cells of whole tiles, each counting its picture's place from its own corner: a place counted across the
  // whole floor grows past what the drawing keeps exactly, and the picture then moves in steps.
  constexpr float CELL = 2 * LAVA_TILE;
  const int cells = int(std::ceil(size / CELL));
  // The minimum trims the last cell when size is no multiple of 44. A size of 220 gives 5 full
  // cells from -110 to 110; a size of 100 gives 3, with edges at -50, -6, 38 and 50, the last only
  // 12 wide.
  const auto edge = [&](int cell) { return std::min(cell * CELL, size) - size / 2; };
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      // Every cell gets four corners of its own, numbered from here: neighbours can't share them,
      // since the same point is picture place 2 for one cell and 0 for the next. As a cell spans
      // whole tiles, both show the same spot and no seam appears.
      const auto first = uint32_t(data.positions.size());
      for (const auto& [across, down] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const Vec3 at(edge(x + across), 0, edge(z + down));
        data.positions.push_back(at);
        data.normals.push_back({0, 1, 0});
        data.uvs.push_back((Vec2(at.x, at.z) - Vec2(edge(x), edge(z))) / LAVA_TILE);
      }
      // Two triangles over the corners, which were added as near left, near right, far left, far
      // right. Another order of the corners above needs other indices here.
      data.indices.insert(data.indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    }
  }
  const Node lava = parent.AddChild("Lava").SetPosition({0, height, 0});
  auto& renderer = lava.Add<MeshRenderer>();
  renderer.mesh = Mesh::Make(std::move(data));
  auto material = std::make_shared<MeshMaterial>();
  material->name = "Lava";
  material->shader = MeshShader::Lava;
  material->texture = Assets::LoadSprite("LavaFloor/Lava").texture;
  material->flow = LAVA_FLOW;
  // It glows by itself; a little less than white keeps its veins from washing out.
  material->color = Color::Hex(0x9C8C84);
  material->doubleSided = true;
  renderer.materials = {material};
  return lava;
}

Node AddLavaSplash(Node parent, Vec3 at) {
  const Node spring = parent.AddChild("LavaSplash").SetPosition(at);
  auto& splash = spring.Add<LavaSplash>();
  // The particles don't start by themselves; LavaSplash holds them through lavaParticle. A drop
  // shot straight up at 16 against a pull of 22 climbs 16² / 44, about 5.8, and is back at its
  // start after some 1.45 seconds, within the longest life of 1.6.
  splash.lavaParticle = Particles::In3D(
      spring, {.colors = {Color::Hex(0xFFF3A0), Color::Hex(0xFFE45C), Color::Hex(0xFFC93C), Color::Hex(0xB8321A)},
               .burst = 36,
               .lifetime = {1.0f, 1.6f},
               .speed = {9, 16},
               .area3D = {1.5f, 0.2f, 1.5f},
               .spread3D = 40,
               .gravity3D = {0, -22, 0},
               .size = {0.8f, 1.7f},
               .sizeOverLife = {0.6f, 1, 0.9f, 0.3f},
               .alphaOverLife = {1, 1, 1, 0.2f},
               .worldSpace = true,
               .playOnEnable = false});
  return spring;
}

// The view comes first because the world and both menus write into it or connect to it, and the
// world comes before the picker because the picker needs the outfit on the stage.
void BuildSplashScreen(Node root) {
  auto& view = root.AddChild("SplashScreenView").Add<SplashScreenView>();
  view.backgroundMusic = AudioClip("LavaFloor/Sounds/splash_theme");
  PlayerOutfit& display = AddWorld(root, view);

  const Node canvas = Ui::Screen(root, "Canvas", {.sortingOrder = Kit::Order::HUD});
  view.mainMenu = canvas.AddChild("MainMenu").Stretch();
  view.characterMenu = canvas.AddChild("CharacterMenu").Stretch();
  auto& picker = view.characterMenu.Add<CharacterSelectView>();
  picker.playerOutfit = display;
  view.characterSelectView = picker;
  AddMainMenu(view.mainMenu, view);
  AddPicker(view.characterMenu, view, picker);
  // The same state that BackCharacterSelect returns to: main menu shown, picker hidden.
  view.characterMenu.SetActive(false);
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
