// What the world's places are built of beside the plaza's props: models of their own, a door out, their music and
// the outline that shows what can be tapped while the child is near.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace Vantor::Kelvaro::Metaverse {

/// A model by its key; solid ones get colliders from their meshes.
Engine::Node PlaceModel(Engine::Node parent, const std::string& key, Engine::Vec3 position, float yaw = 0,
                        bool solid = true);
/// A door with its button while the child stands before it; coming back puts the child in front of it.
void BuildExitDoor(Engine::Node root, Engine::Node hud, Engine::Vec3 at, float yaw, const std::string& scene,
                   const std::string& returnKey);
/// The place's music, on a source of its own.
void Ambience(Engine::Node root, const std::string& clip);
/// Outlines the object while the child's avatar is within `reach` of it.
void AddNearOutline(Engine::Node object, float reach = 7);

}  // namespace Vantor::Kelvaro::Metaverse
