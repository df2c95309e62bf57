// What the world's places are built of beside the plaza's props: models of their own, a door out, their music and
// the outline that shows what can be tapped while the child is near.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/Ui.h"
#include "framework/ui/kit/Kit.h"

namespace Vantor::Kelvaro::Metaverse {

/// A model by its key, named after its last part; solid ones get colliders from their meshes.
Engine::Node PlaceModel(Engine::Node parent, const std::string& key, Engine::Vec3 position, float yaw = 0,
                        bool solid = true);
/// The turn about the vertical, in degrees, at which what stands at `from` faces `to`.
float Facing(Engine::Vec3 from, Engine::Vec3 to);
/// A button of the display beside the jump button, where every area's button stands.
Engine::Widget<Engine::Button> AreaButton(Engine::Node hud, Kit::ButtonOptions options);
/// The place's music, on a source of its own.
void Ambience(Engine::Node root, const std::string& clip);
/// Outlines the object while the child's avatar is within `reach` of it.
void AddNearOutline(Engine::Node object, float reach = 7);

}  // namespace Vantor::Kelvaro::Metaverse
