// Toy shapes for the parkour scenes, made as meshes: rounded-looking boxes, gems, drums, balls and rings.
#pragma once

#include "engine/render3d/MeshMaterial.h"
#include "engine/render3d/MeshRenderer.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Shapes {

std::shared_ptr<MeshMaterial> Paint(Color color, float rim = 0.35f, Vec3 glow = Vec3(0));
/// The glowing, flowing lava.
std::shared_ptr<MeshMaterial> Lava();

/// Each adds a child with a renderer; the shape's base or middle is at `at` as each says.
/// A box with bevelled edges, its middle at `at`.
Node Box(Node parent, Vec3 size, Vec3 at, std::shared_ptr<MeshMaterial> paint, bool shadow = false);
/// Eight faces, pointed above and below, its middle at `at`.
Node Gem(Node parent, float size, Vec3 at, std::shared_ptr<MeshMaterial> paint);
/// Upright, its base at `at`.
Node Drum(Node parent, float radius, float height, Vec3 at, std::shared_ptr<MeshMaterial> paint, int sides = 16);
Node Ball(Node parent, float radius, Vec3 at, std::shared_ptr<MeshMaterial> paint, bool shadow = false);
/// Standing up, facing along z, its middle at `at`.
Node Ring(Node parent, float radius, float thickness, Vec3 at, std::shared_ptr<MeshMaterial> paint);
/// A flat square of lava, its top at height `y`.
Node LavaSheet(Node parent, Vec2 size, Vec3 middle);

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor::Shapes
