#pragma once

#include "engine/core/Node.h"

namespace Vantor::Kelvaro::Metaverse {

/// The plaza's pieces that sell, play and sparkle: the soda machine's boost sale, the film totem, floating balloons, a
/// confetti cannon and their sounds. `hud` is the scene's controls canvas, for the buttons that show while near.
void BuildPlazaPieces(Engine::Node root, Engine::Node hud);
/// The sale on a soda machine: a button beside the jump while the child stands in front of it.
void AddSodaSale(Engine::Node machine, Engine::Node hud);

}  // namespace Vantor::Kelvaro::Metaverse
