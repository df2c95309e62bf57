#include "world/store/PlazaPlaces.h"

#include "world/store/OfferDialog.h"

#include "app/tables/Scenes.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/Billboard.h"
#include "engine/render3d/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "framework/ui/kit/Kit.h"
#include "world/customize/SkinColorPanel.h"
#include "world/games/WhackAMole.h"
#include "world/places/WorldPlaces.h"
#include "world/scenes/WorldScenes.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

// In front of the child who comes in at the middle, beside her way, and out of every bench's reach, so that its colours
// never share the screen with a bench's button.
/// Where the doors turn to.
constexpr Vec3 MIDDLE{0, 0, 0};
constexpr Vec3 SKIN_ZONE{1.5f, 0, 2.5f};
constexpr Vec3 BARBER_DOOR{12, 0, 22};
constexpr Vec3 GARDEN_DOOR{-22, 0, 6};
/// Before the shop's front.
constexpr Vec3 STORE_DOOR{-24, 0, 16};
/// Before the fronts of the cinema, the game room and the castle, whose buildings stand round the plaza's far side.
constexpr Vec3 CINEMA_DOOR{0, 0, 29};
constexpr Vec3 GAMEROOM_DOOR{24, 0, 16};
constexpr Vec3 CASTLE_DOOR{-12, 0, 22};

/// A name over a place, turned to whoever looks; small enough that the signs of the doors side by side stay apart.
void Sign(Node parent, const std::string& text, Vec3 at, Color colour) {
  const Node label = parent.AddChild("Sign").SetPosition(at).SetScale(Vec3(0.0052f));
  label.Add<Canvas>().mode = CanvasMode::World;
  label.Add<Billboard>().upright = true;
  Kit::Pill(label, {900, 230}, colour);
  auto name = Ui::Text(label, text, {.size = 130, .color = WHITE, .outline = Kit::INK});
  name.Place(Anchor::CENTER, {0, 6}, {880, 200});
}

}  // namespace

void BuildPlazaPlaces(Node root, Node hud) {
  // Standing on the pad brings the skin colours up.
  const Node pad = PlaceModel(root, "World/Plaza/SkinZone", SKIN_ZONE, Facing(SKIN_ZONE, MIDDLE) + 180, false);
  const Node area = pad.AddChild("SkinColorZone");
  auto& zone = area.Add<BoxCollider3D>(Vec3(6.4f, 4, 6.4f));
  zone.center = {0, 2, 0};
  zone.isTrigger = true;
  area.Add<SkinColorTrigger>();
  area.Add<OnPlayerTrigger>();
  pad.AddChild("Stand").Add<CapsuleCollider3D>(0.4f, 4.0f).center = {0, 2, -4.1f};
  // Beside the pad, off the line from the plaza's middle: over the mirror it would stand between the figure and the
  // view behind her, and over the far rim it would cover whoever stands beyond.
  Sign(pad, "Cor da pele", {4.4f, 5.4f, 0}, Kit::PINK);

  BuildButtonDoor(root, hud, BARBER_DOOR, 180, Scenes::METAVERSE_BARBER, "Plaza");
  PlaceModel(root, "World/Plaza/BarberPole", BARBER_DOOR + Vec3(-3.6f, 0, 0.3f), 0, false)
      .Add<CapsuleCollider3D>(0.5f, 4.2f)
      .center = {0, 2.1f, 0};
  Sign(root, "Barbearia", BARBER_DOOR + Vec3(0, 7.6f, 0), Kit::SKY);

  const float yaw = Facing(GARDEN_DOOR, MIDDLE);
  BuildButtonDoor(root, hud, GARDEN_DOOR, yaw, WhackAMoleManager::SCENE, "Plaza");
  const Vec3 beside = GARDEN_DOOR + Vec3(std::cos(glm::radians(yaw)), 0, -std::sin(glm::radians(yaw))) * 4.2f;
  PlaceModel(root, "World/Plaza/MoleSign", beside, yaw + 180, false).Add<BoxCollider3D>(Vec3(3.4f, 4.4f, 0.6f)).center =
      {0, 2.2f, 0};
  Sign(root, "Jardim das Toupeiras", GARDEN_DOOR + Vec3(0, 7.6f, 0), Kit::GREEN);

  BuildButtonDoor(root, hud, STORE_DOOR, Facing(STORE_DOOR, MIDDLE), Scenes::METAVERSE_CLOTHING_STORE, "Plaza");
  Sign(root, "Loja de Roupas", STORE_DOOR + Vec3(0, 7.6f, 0), Kit::PINK);

  BuildButtonDoor(root, hud, CINEMA_DOOR, Facing(CINEMA_DOOR, MIDDLE), Scenes::METAVERSE_CINEMA, "Plaza");
  Sign(root, "Cinema", CINEMA_DOOR + Vec3(0, 7.6f, 0), Kit::ORANGE);
  BuildButtonDoor(root, hud, GAMEROOM_DOOR, Facing(GAMEROOM_DOOR, MIDDLE), Scenes::METAVERSE_GAMEROOM, "Plaza");
  Sign(root, "Sala de Jogos", GAMEROOM_DOOR + Vec3(0, 7.6f, 0), Kit::VIOLET);
  BuildButtonDoor(root, hud, CASTLE_DOOR, 180, Scenes::METAVERSE_CASTLE, "Plaza");
  Sign(root, "Castelo", CASTLE_DOOR + Vec3(0, 7.6f, 0), Kit::YELLOW);

  root.AddChild("ClothingOffers").Add<OfferOnArrival>();
}

}  // namespace Vantor::Kelvaro::Metaverse
