// The figures that the parkour scenes share: the child's character, the creatures, the effects and the HUD.
#pragma once

#include "engine/animation/Animator3D.h"
#include "engine/render/VirtualCamera.h"
#include "games/lavafloor/parkour/props/Props.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Figures {

/// The child's character, about 4 units tall, its feet at its object's origin. Until the lava-floor characters can
/// dress it, it is the shared rig's child.
Ref<Animator3D> Character(Node parent);

/// The dragon, about 14 units long, facing along its object's z, its wings beating.
Node DragonModel(Node parent);

/// Bursts each time that it is shown.
class Fireworks : public Component {
 public:
  Template burst;

 protected:
  void OnEnable() override { Spawn(burst, Object(), Object().WorldPosition()); }
};

/// A burst of toy bits that shrinks away: sparkles, a puff, a muzzle flash, an explosion.
Template Burst(Color color, float size, int bits = 8);
/// The portals' swirl: a glowing ring.
Node PortalRing(Node parent, Vec3 at, float radius = 3);

/// The basic view of a 3D scene: sky, sun and a main camera with a rig, looking along `yaw`.
Node World(Node root, float yaw, Color skyTop, Color skyHorizon);

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Figures
