#pragma once

#include "engine/core/Node.h"

namespace Vantor::Kelvaro::Metaverse {

/// The plaza's pieces that play and sparkle: the film totem, floating balloons, a confetti cannon and their sounds.
void BuildPlazaPieces(Engine::Node root);
/// The sale on a soda machine: a button beside the jump while the child stands in front of it. `hud` is the scene's
/// controls canvas, for the button that shows while near.
void AddSodaSale(Engine::Node machine, Engine::Node hud);

}  // namespace Vantor::Kelvaro::Metaverse
