/*
 * Furnishes the plaza by wiring ready-made components together: trigger zones report the child
 * coming and going, and buttons, confetti and outlines are attached to them. The film totem works
 * through the cinema's own manager, placed here a second time, so its films take the same route as
 * those in the cinema. AddSodaSale is separate and extends a machine that already stands in the
 * scene.
 */
#include "world/places/PlazaPieces.h"

#include "app/catalogue/InappsProvider.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render/Particles.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Model.h"
#include "framework/ui/kit/Kit.h"
#include "world/boosts/PlayerSkills.h"
#include "world/places/Cinema.h"
#include "world/places/SceneEffects.h"
#include "world/places/WorldPlaces.h"
#include "world/scenes/WorldScenes.h"

namespace Vantor::Kelvaro::Metaverse {

void AddSodaSale(Node machine, Node hud) {
  auto& sale = machine.Add<SodaMachineBehaviour>();
  const Node area = machine.AddChild("SaleArea");
  // The zone lies in front of the machine, from z 0.5 to 5.5 and 3 to either side. As a trigger it
  // detects the child without blocking her way.
  auto& zone = area.Add<BoxCollider3D>(Vec3(6, 4, 5));
  zone.center = {0, 2, 3};
  zone.isTrigger = true;
  auto& shows = area.Add<ShowButtonInArea>();
  area.Add<OnPlayerTrigger>();
  const auto button =
      AreaButton(hud, {.text = "Refri", .icon = "World/Hud/Soda", .color = Kit::RED}).SetName("SodaSaleButton");
  button->onClick.Connect(sale, &SodaMachineBehaviour::BuyButton);
  shows.button = button;
  AddNearOutline(machine, 5);
}

void BuildPlazaPieces(Node root) {
  const Node pieces = root.AddChild("PlazaPieces");
  // The totem by the cinema plays the featured film and brings the child back here. It stands beside the cinema's
  // door, out of its way, in the child's view as she comes in.
  const Node cinema = pieces.AddChild("MVCinemaSceneManager");
  // MovieTotem::OnClick plays through MVCinemaSceneManager::Instance; without a manager in this
  // scene, a tap would store the return place but start no film.
  cinema.Add<MVCinemaSceneManager>()._fadeScreenViewTransform = cinema;
  // Static because the totem keeps its address long after this function has returned.
  static PlayerSpawnPosition plazaReturn("Plaza");
  const auto& movies = InappsProvider::Instance().GetCurrentMovieComboInapp().movies;
  if (!movies.empty()) BuildTotem(pieces, movies.front(), {5.5f, 0, 25.5f}, 195, true, &plazaReturn);

  // Balloons that float over the plaza's corners, each at its own pace.
  const Color colours[] = {Color::Hex(0xEE3F57), Color::Hex(0xFFD23F), Color::Hex(0x2494F2), Color::Hex(0x2FAE3C)};
  // The count must match colours, which is indexed by i. The angles are 45, 135, 225 and 315
  // degrees, so the first balloon stands near x 12, z 12.
  for (int i = 0; i < 4; ++i) {
    const float angle = PI / 4 + i * PI / 2;
    // The holder fixes the place while the animation moves only the balloon inside it, so _maxUP
    // and _maxDown are heights relative to the holder.
    const Node holder = pieces.AddChild("Balloon").SetPosition({17 * std::cos(angle), 0.5f, 17 * std::sin(angle)});
    const Node balloon = PlaceModel(holder, "World/Places/Balloon", {0, 0, 0}, 0, false);
    for (const Ref<MeshRenderer>& renderer : balloon.GetAllInChildren<MeshRenderer>()) {
      renderer->values.SetColor("_Color", colours[i]);
    }
    auto& bob = balloon.Add<UpAndDownAnimation>();
    bob._maxUP = 0.8f;
    bob._maxDown = -0.4f;
    // One stroke takes 1.6, 1.9, 2.2 or 2.5 seconds, so the balloons drift out of step.
    bob._time = 1.6f + 0.3f * i;
  }

  // A confetti cannon by the fountain that fires while the child is near.
  const Node cannon = pieces.AddChild("CannonConfetti").SetPosition({0, 0.2f, 12});
  auto& zone = cannon.Add<SphereCollider3D>(6);
  zone.isTrigger = true;
  auto& fire = cannon.Add<CannonConfetti>();
  // Three bursts, at 0, 4 and 8 seconds after firing starts; then the cannon rests until it is
  // started again.
  fire._loopAmmount = 3;
  fire._delay = 4;
  const Node burst = cannon.AddChild("Confetti");
  // With playOnEnable off, the confetti waits for CannonConfetti::Fire to play it.
  fire._confetti = Particles::In3D(burst, {.colors = {Color::Hex(0xEE3F57), Color::Hex(0xFFD23F), Color::Hex(0x2494F2),
                                                      Color::Hex(0x2FAE3C), Color::Hex(0xF55BAE)},
                                           .burst = 60,
                                           .lifetime = {1.2f, 2},
                                           .speed = {8, 13},
                                           .area3D = Vec3(1),
                                           .spread3D = 50,
                                           .gravity3D = {0, -9, 0},
                                           .size = {0.25f, 0.45f},
                                           .spin = {-360, 360},
                                           .playOnEnable = false});
  auto& near = cannon.Add<OnPlayerTrigger>();
  near.OnPlayerEnter.Connect(fire, &CannonConfetti::OnPlayerEnter);
  near.OnPlayerExit.Connect(fire, &CannonConfetti::OnPlayerExit);
}

}  // namespace Vantor::Kelvaro::Metaverse
