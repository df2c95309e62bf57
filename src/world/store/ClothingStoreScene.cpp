// "Metaverse_ClothingStore": a pastel hall with two rows of mannequins along the aisle, each on a pedestal with its
// price over it; standing before one shows the button that puts its outfit on, or opens its coins modal. And the
// modal's template: the child's own figure filmed in the outfit, its price and the buy button.
#include "app/tables/Scenes.h"

#include <fmt/format.h>
#include "engine/animation/Animator3D.h"
#include "engine/core/Stage.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/Billboard.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/Model.h"
#include "engine/render3d/StaticBatch.h"
#include "engine/ui/Layout.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/kit/Kit.h"
#include "world/look/AvatarRig.h"
#include "world/look/ShippedCatalogue.h"
#include "world/scenes/WorldScenes.h"
#include "world/store/ClothingStore.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

using Marrek::Sound::SoundManager;

/// The layer of the modal's studio, which no world camera films.
constexpr int MODAL_LAYER = 22;
constexpr Vec3 ENTRANCE{0, 0.5f, 3};

/// The store's session: the child comes in past the first mannequins, with room for the view behind her.
class ClothingStore : public MultiplayerSceneManager {
 public:
  MultiplayerMapID GetMapID() const override { return MultiplayerMapID::CLOTHING_STORE; }

 protected:
  void OnSpawnPlayer(NetworkRunner& runner, PlayerRef localPlayer) override {
    SpawnAvatar(runner, localPlayer, ENTRANCE, {0, 0, 0});
  }
};

/// The mannequin's price, or that the child has it.
class ManikinSign : public Component {
 public:
  Ref<Manikin> manikin;
  Ref<Label> text;
  Node coin;

 protected:
  void OnUpdate() override {
    if (!manikin || !manikin->_outfit || !text) return;
    const OutfitSO& outfit = *manikin->_outfit;
    const bool owned = IsOutfitUnlocked(outfit);
    const bool free = outfit.GetUnlockMethod() == PackageUnlockMethod::free;
    const std::string shown = owned ? "Sua!" : free ? "Grátis" : std::to_string(outfit.GetPrice());
    if (text->text != shown) text->text = shown;
    if (coin) coin.SetActive(!owned && !free);
  }
};

Node BuildMannequin(Node root, Node hud, const Outfit& outfit, Vec3 at, float yaw, int index) {
  const Node place = root.AddChild(fmt::format("Manikin{}", index)).SetPosition(at).SetRotation({0, yaw, 0});
  if (const auto pedestal = Model::Load("World/Store/Pedestal")) pedestal->Instantiate(place, "Pedestal");
  place.AddChild("Solid").Add<CapsuleCollider3D>(1.6f, 5.0f).center = {0, 2.5f, 0};
  const Node stand = place.AddChild("Stand").SetPosition({0, 0.6f, 0});
  // A white figure without hair, smiling the atlas's first face as every figure of the world does.
  const Node figure =
      BuildDressableAvatar(stand, "Figure",
                           {.only = {BodyPartType::NONE, BodyPartType::FACE, BodyPartType::BODY, BodyPartType::LEG,
                                     BodyPartType::SHOES, BodyPartType::HAT, BodyPartType::ARM, BodyPartType::HAND}});
  figure.Get<CharacterBodyParts>()->GetBodyPart(BodyPartType::FACE).SetClothingIndex(0);
  auto& manikin = place.Add<Manikin>();
  manikin._bodyParts = figure.Get<CharacterBodyParts>();
  manikin._outfit = outfit;
  manikin._skinColor = Color::Hex(0xF4F1FA);
  if (const auto rig = Model::Load("Humanoid/Rig")) {
    figure.Add<Animator3D>(rig, AnimatorGraph{.states = {{.name = "Idle", .clip = "idle", .speed = 0.6f}}});
  }

  const Node area = place.AddChild("Area");
  auto& trigger = area.Add<BoxCollider3D>(Vec3(5, 4, 5));
  trigger.center = {0, 2, 3.6f};
  trigger.isTrigger = true;
  area.Add<OnPlayerTrigger>();
  // The trigger reports to what lies beside it.
  auto& relay = area.Add<ShowButtonInArea>();
  const auto button = Kit::Button(hud, {.text = "Vestir", .color = Kit::GREEN, .size = {440, 170}});
  button.At(Anchor::BOTTOM_RIGHT, {-300, 520});
  button.SetName(fmt::format("Vestir{}", index));
  button->onClick.Connect(manikin, [&manikin] {
    manikin.OnClick();
    SoundManager::Instance().PlaySound("dressed", AudioClip("World/Store/dressed"));
  });
  relay.button = button;
  manikin._button = button;

  // The price over its head, turned to whoever looks.
  // Just over the hat, and no wider than the pedestal, so that the signs of the rows behind stay clear of it.
  const Node label = place.AddChild("Price").SetPosition({0, 5.7f, 0}).SetScale(Vec3(0.0042f));
  label.Add<Canvas>().mode = CanvasMode::World;
  label.Add<Billboard>().upright = true;
  Kit::Pill(label, {620, 210}, outfit && outfit->GetPackage() ? Kit::PINK : Kit::VIOLET);
  auto& sign = label.Add<ManikinSign>();
  sign.manikin = manikin;
  sign.coin = Ui::Picture(label, "Kit/Coin", {150, 150}).At(Anchor::LEFT, {90, 0});
  auto text = Ui::Text(label, "", {.size = 120, .color = WHITE, .outline = Kit::INK});
  text.Place(Anchor::CENTER, {40, 4}, {500, 190});
  sign.text = text;
  return place;
}

void BuildStore(Node root) {
  BuildStage(root, {0, 22, -30}, Color::Hex(0xFFE3F1));
  // The room's door is at the camera's side.
  if (const auto room = Model::Load("World/Store/Room")) {
    const Node placed = room->Instantiate(root, "Room").SetRotation({0, 180, 0});
    for (const Ref<MeshRenderer>& renderer : placed.GetAllInChildren<MeshRenderer>()) {
      const MeshData& mesh = renderer->mesh->Data();
      renderer->Object().Add<MeshCollider3D>(mesh.positions, mesh.indices);
    }
    // The room never moves: it is drawn joined, a cell and a look a draw.
    StaticBatch::Combine(placed);
  }
  const Node hud = BuildControls(root);
  const auto& mannequins = ShippedOutfits::Get().mannequins;
  for (size_t i = 0; i < mannequins.size(); ++i) {
    // In pairs facing each other across the aisle, a pair a row.
    const bool left = i % 2 == 0;
    const size_t row = i / 2;
    const float z = -5 + static_cast<float>(row) * 6.5f;
    BuildMannequin(root, hud, mannequins[i], {left ? -8.5f : 8.5f, 0, z}, left ? 90.0f : -90.0f, static_cast<int>(i));
  }
  BuildButtonDoor(root, hud, {0, 0, -15}, 0, Scenes::METAVERSE_PLAZA, "");
  root.AddChild("Manager").Add<ClothingStore>();
  const Node net = root.AddChild("FloorNet").SetPosition({0, -30, 0});
  auto& below = net.Add<BoxCollider3D>(Vec3(600, 10, 600));
  below.isTrigger = true;
  net.Add<NetworkOnTriggerTeleport>()._playerSpawns = {root.AddChild("Spawn").SetPosition(ENTRANCE)};
  root.Find("Camera").Add<AudioListener>();
}

void BuildCoinsModal(Node root) {
  auto& modal = root.Add<MVClothingCoinsModal>();
  modal._skinColors = ShippedCatalogue::Get().skins;
  const Node panel = Kit::DialogPanel(root, {.title = "Roupa nova", .size = {1300, 1200}, .color = Kit::PINK});
  Kit::CloseButton(panel)->onClick.Connect(modal, &MVClothingCoinsModal::Close);
  Kit::Rounded(panel, {560, 760}, Kit::LILAC, 60).At(Anchor::LEFT, {330, -20}).SetName("Stage");
  modal._raw = panel.AddChild("Figure").Place(Anchor::LEFT, {330, -20}, {512, 700}).Add<RawImage>();
  const Node side = Engine::Layout::Column(panel, {.spacing = 50}).Place(Anchor::RIGHT, {-330, -40}, {520, 700});
  Kit::Text(side, "Quer esta roupa?", 72, Kit::INK).SetSize({520, 200});
  const auto price = Kit::PriceTag(side, "0", 130);
  modal._price = price;
  Kit::Button(side, {.text = "Comprar", .color = Kit::GREEN, .size = {460, 170}})
      .SetName("Comprar")
      ->onClick.Connect(modal, &MVClothingCoinsModal::OnClickBuy);

  // The studio, far from every room, where the figure wears the outfit for the camera, hat and shoes in the picture.
  const Node studio = root.AddChild("Studio").SetPosition({5000, 0, 0});
  const Node figure =
      BuildDressableAvatar(studio, "Figure", {.sources = [](Node f) { f.Add<CharacterSkinColorComponent>(); }});
  modal._characterBodyParts = figure.Get<CharacterBodyParts>();
  modal._characterSkinColor = figure.Get<CharacterSkinColorComponent>();
  if (const auto rig = Model::Load("Humanoid/Rig")) {
    figure.Add<Animator3D>(rig, AnimatorGraph{.states = {{.name = "Wave", .clip = "idle"}}});
  }
  auto& light = studio.AddChild("Light").SetRotation({30, 200, 0}).Add<Light3D>();
  light.layerMask = 1u << MODAL_LAYER;
  light.intensity = 1.4f;
  auto& film = studio.AddChild("Film").SetPosition({0, 2.7f, 11.5f}).SetRotation({0, 180, 0}).Add<Camera>();
  film.orthographic = false;
  film.fieldOfView = 30;
  film.background = CLEAR;
  film.layerMask = 1u << MODAL_LAYER;
  film.Object().SetActive(false);
  modal._camera = film;
  studio.SetLayerOfTree(MODAL_LAYER);
}

}  // namespace

void RegisterClothingStore() {
  Stage::Register(Scenes::METAVERSE_CLOTHING_STORE, BuildStore);
  Templates::Register(MVClothingCoinsModal::TEMPLATE, BuildCoinsModal);
}

}  // namespace Vantor::Kelvaro::Metaverse
