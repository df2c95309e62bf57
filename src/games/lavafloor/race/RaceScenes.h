#pragma once

#include "engine/core/Node.h"
#include "engine/render3d/MeshRenderer.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {

/// Registers the race side of the volcano island and the characters that both sides dress in.
void RegisterRaceScenes();

void BuildSplashScreen(Engine::Node root);
/// The five courses, the podium and the racers' templates.
void RegisterCourses();

/// The racers' layer, which is not ground for their probes.
inline constexpr int RACER_LAYER = 8;

/// What every racer stands on: its body, upright, its capsule and what dresses it.
void BuildRacerBody(Engine::Node root);

/// Paints the renderer's parts of material `name` in `color`, with a material shared by every part so painted, so that
/// copies of one model in one colour are still drawn together.
void Tint(Engine::MeshRenderer& renderer, const std::string& name, Engine::Color color);

/// A floor of flowing lava, `size` units across, lying at `height`.
Engine::Node AddLava(Engine::Node parent, float size, float height);
/// A spring in the lava at `at` that throws up a splash of glowing drops now and then.
Engine::Node AddLavaSplash(Engine::Node parent, Engine::Vec3 at);

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
