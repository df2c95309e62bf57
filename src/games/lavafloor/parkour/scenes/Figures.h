// The figures that the parkour scenes share: the child's character, the effects, the portal and the view.
#pragma once

#include "engine/animation/Animator3D.h"
#include "engine/render/VirtualCamera.h"
#include "games/lavafloor/parkour/props/Props.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Figures {

/// The child's chosen character, about 4 units tall, its feet at its object's origin.
Ref<Animator3D> Character(Node parent);

/// Bursts each time that it is shown.
class Fireworks : public Component {
 public:
  Template burst;

 protected:
  void OnEnable() override { Spawn(burst, Object(), Object().WorldPosition()); }
};

enum class Effect {
  /// Glints and stars that fly out and fall: gems, checkpoints, fireworks.
  Sparkles,
  /// Soft round clouds that swell and fade: an enemy gone, a teleport.
  Puff,
  /// A quick flash of fire and smoke: a fireball's end, the finale's explosions.
  Blast,
};
/// A burst of particles, facing the camera, that goes once they have all faded; `size` is its reach in units.
Template Burst(Effect kind, Color color, float size);
/// The portals' stand and its two turning rings of light.
Node Portal(Node parent, Vec3 at, float radius = 3);

/// The basic view of a 3D scene: sky, sun and a main camera with a rig, looking along `yaw`.
Node World(Node root, float yaw, Color skyTop, Color skyHorizon);

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Figures
