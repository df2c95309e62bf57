// The builders of the snake game's two scenes and of what the arena makes copies of.
#pragma once

#include "engine/core/Node.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {

void RegisterScenes();

void BuildGame(Node root);
void BuildCustomize(Node root);

/// What the child's snake and the computers' snakes are made of. `names` is where a computer's name label goes.
void BuildSnake(Node root, bool isPlayer, Node names);

/// The longest nickname that the field takes.
inline constexpr int NICKNAME_LIMIT = 12;

/// How the snakes move and how far the camera sees, tuned by playing.
namespace Tuning {
inline constexpr float SPEED = 11;
inline constexpr float CAMERA_HEIGHT = 20;
inline constexpr float START_ORTOGRAPHIC = 2;
inline constexpr float FOOD_RANGE = 300;
/// Across a head of scale 1 as it is drawn; the accessories' sizes are fractions of it.
inline constexpr float HEAD_ACROSS = 1.65f;
}  // namespace Tuning

}  // namespace Vantor::Kelvaro::Modules::Games::Slither
