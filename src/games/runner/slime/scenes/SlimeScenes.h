// The builders of the slime runner's scenes, and of what a run makes copies of.
#pragma once

#include "engine/render/Renderer.h"
#include "games/runner/slime/data/ObjectTemplate.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

class ObstacleSpawner;
class PowerUpProvider;

void RegisterScenes();

void BuildIntro(Node root);
void BuildCharacterSelect(Node root);
void BuildRun(Node root);
void BuildRunScreen(Node root);

void BuildPlayer(Node root);
/// Gives them the rows and the pick-ups of "Slime/Course".
void FillCourse(ObstacleSpawner& spawner, PowerUpProvider& provider);

/// What covers what in a run, from the back.
namespace Depth {
enum { STREAKS, SPRAY, GUST, ROW, PICK_UP, BANK, COMING_BANK, TRAIL, SKIN, LIGHT, RIDER, GLOSS, FOAM, EFFECT };
}

/// A child, named after the sprite, that shows it in the world of the run.
SpriteRenderer& AddSprite(Node parent, const std::string& key, int depth, Vec2 position = {0, 0});

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
