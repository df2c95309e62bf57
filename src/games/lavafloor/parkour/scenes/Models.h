// The baked models of the parkour scenes: blocks, props and the creatures with rigs of their own.
#pragma once

#include "engine/animation/Animator3D.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Models {

/// The model `Parkour/Models/<name>` under `parent`, its origin at `at`.
Node Place(Node parent, const std::string& name, Vec3 at = Vec3(0));
/// A block stretched to `size`, its middle at `at`, its side and top in the colours given.
Node Block(Node parent, Vec3 size, Vec3 at, Color side, Color top);
/// The glowing, flowing lava: a square of `size` across, its top at `middle`.
Node Lava(Node parent, float size, Vec3 middle);

/// A gem that turns and bobs where it floats, from a moment of its own; the bool "get" plays its catch.
Ref<Animator3D> Gem(Node parent, Vec3 at = Vec3(0));

/// The creatures, each with its animator at its model's root, driven by the triggers their behaviours pull.
/// A bat: "Soundwave Attack", "Die".
Ref<Animator3D> Bat(Node parent);
/// A ghost: "Bite Attack", "Die".
Ref<Animator3D> Ghost(Node parent);
/// A golem: "Spin Attack Loop" starts its spin and, again, ends it; "Die".
Ref<Animator3D> Golem(Node parent);
/// The dragon, about 14 units long, facing along its object's z: the bool "Fly Idle", and "Fly Cast Spell",
/// "Cast Spell", "Fly Take Damage" and "Fly Die".
Ref<Animator3D> Dragon(Node parent);

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Models
